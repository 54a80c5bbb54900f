// DeploymentSecrets.h - values supplied with a deployment, never written in the code.
#pragma once

#include <string>

namespace store {

class Bundle;

/// The secrets a deployment supplies.
enum class DeploymentSecret {
    ClientCredential, ///< the HTTP Basic client credential (Base64 text)
    ServerPublicKey,  ///< the server's RSA public key (Base64 DER)
    UserAgentPrefix,  ///< the first word of the "User-Agent" header
};

/// The secret from its environment variable (PLENWICK_CLIENT_CREDENTIAL,
/// PLENWICK_SERVER_PUBLIC_KEY, PLENWICK_USER_AGENT_PREFIX) or else from the bundle setting of
/// its name ("ClientCredential", "ServerPublicKey", "UserAgentPrefix"); empty when neither
/// has it. Never log the result.
std::string deploymentSecret(DeploymentSecret secret, Bundle const& bundle);
/// The same from the main bundle.
std::string deploymentSecret(DeploymentSecret secret);

}

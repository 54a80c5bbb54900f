// DeploymentSecrets.cpp - environment first, then the bundle settings.
#include "platform/store/DeploymentSecrets.h"

#include "platform/store/Bundle.h"

#include <cstdlib>

namespace store {

namespace {

// Looks up each deployment value under two names, first as an environment variable and then as a
// bundle setting. The switch pairs the names, so a new enumerator needs its own case there.
struct Source {
    char const* environmentVariable;
    char const* settingName;
};

Source sourceOf(DeploymentSecret secret)
{
    switch (secret) {
    case DeploymentSecret::ClientCredential:
        return { "PLENWICK_CLIENT_CREDENTIAL", "ClientCredential" };
    case DeploymentSecret::ServerPublicKey:
        return { "PLENWICK_SERVER_PUBLIC_KEY", "ServerPublicKey" };
    case DeploymentSecret::UserAgentPrefix:
        return { "PLENWICK_USER_AGENT_PREFIX", "UserAgentPrefix" };
    }
    return { "", "" };
}

}

std::string deploymentSecret(DeploymentSecret secret, Bundle const& bundle)
{
    auto source = sourceOf(secret);
    // An empty variable counts as unset and falls through to the bundle, whose absent or non-text
    // setting yields an empty string.
    if (char const* value = std::getenv(source.environmentVariable); value && *value)
        return value;
    return bundle.string(source.settingName).value_or("");
}

std::string deploymentSecret(DeploymentSecret secret)
{
    return deploymentSecret(secret, Bundle::main());
}

}

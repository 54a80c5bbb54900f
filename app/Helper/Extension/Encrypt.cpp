/*
 * Encrypts text with RSA: the short form looks up the server's key at each call and hands it to
 * the form that takes a key.
 */
#include "app/Helper/Extension/Encrypt.h"

#include "platform/crypto/RSA.h"
#include "platform/store/DeploymentSecrets.h"

namespace plenwick {

std::optional<std::string> encrypt(std::string_view text)
{
    return encrypt(text, store::deploymentSecret(store::DeploymentSecret::ServerPublicKey));
}

std::optional<std::string> encrypt(std::string_view text, std::string_view publicKeyBase64)
{
    return crypto::encryptPKCS1(text, publicKeyBase64);
}

}

/*
 * Builds the User-Agent value of the PIN requests from a deployment prefix and an identifier kept
 * in the settings store. A stored text is reused only if it passes the format check; otherwise a
 * new identifier is made, stored and returned, so absent and malformed values end the same way.
 */
#include "app/Modules/UserPin/DataController/DeviceIdentification.h"

#include "app/Helper/RandomIdentifier.h"
#include "app/Helper/ZORVUserDefault.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/UserDefaults.h"

namespace plenwick {

namespace {

constexpr char const* identifierKey = "identifierForVendor";

bool isIdentifier(std::string const& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Indexes 8, 13, 18 and 23 must hold hyphens and the other 32 a digit or A to F, so a
        // lower-case identifier is replaced.
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

}

std::string identifierForVendor()
{
    auto& defaults = ZORVUserDefault::userDefault();
    if (auto stored = defaults.string(identifierKey); stored && isIdentifier(*stored))
        return *stored;
    auto identifier = makeRandomIdentifier();
    defaults.set(identifier, identifierKey);
    defaults.synchronize();
    return identifier;
}

std::string deviceIdentificationValue()
{
    return store::deploymentSecret(store::DeploymentSecret::UserAgentPrefix) + identifierForVendor();
}

}

#include "app/Modules/UserPin/DataController/DeviceIdentification.h"

#include "app/Helper/ZORVUserDefault.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/UserDefaults.h"

#include <cstdint>
#include <random>

namespace plenwick {

namespace {

constexpr char const* identifierKey = "identifierForVendor";

bool isIdentifier(std::string const& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// A random (version 4) UUID in its standard upper-case form.
std::string makeIdentifier()
{
    std::random_device device;
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    uint8_t bytes[16];
    for (auto& byte : bytes)
        byte = static_cast<uint8_t>(generator());
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

}

std::string identifierForVendor()
{
    auto& defaults = ZORVUserDefault::userDefault();
    if (auto stored = defaults.string(identifierKey); stored && isIdentifier(*stored))
        return *stored;
    auto identifier = makeIdentifier();
    defaults.set(identifier, identifierKey);
    defaults.synchronize();
    return identifier;
}

std::string deviceIdentificationValue()
{
    return store::deploymentSecret(store::DeploymentSecret::UserAgentPrefix) + identifierForVendor();
}

}

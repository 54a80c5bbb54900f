/*
 * Draws sixteen bytes from a generator seeded by the system's random device and prints them as a
 * UUID.
 */
#include "app/Helper/RandomIdentifier.h"

#include <cstdint>
#include <random>

namespace plenwick {

std::string makeRandomIdentifier()
{
    std::random_device device;
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    uint8_t bytes[16];
    for (auto& byte : bytes)
        byte = static_cast<uint8_t>(generator());
    // The high half becomes 4, the version digit: 0x3B turns into 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10: 0xFF turns into 0xBF.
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

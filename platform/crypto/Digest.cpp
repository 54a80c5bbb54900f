/*
 * Hashes the bytes in one EVP call and spells each digest byte as two digits, high half first
 * (0xA7 gives "a7"); a failed digest gives an empty string.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

namespace crypto {

std::string sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0x0F];
    }
    return text;
}

}

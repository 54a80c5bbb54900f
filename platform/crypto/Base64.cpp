// Base64.cpp - OpenSSL's block coder, with the padding it leaves to us.
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <cctype>

namespace crypto {

std::string base64Encode(std::string_view bytes)
{
    // Four characters for each three bytes begun: 4 bytes give 4 * (6 / 3) = 8. The coder also
    // writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<unsigned char const*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        // The cast matters: isspace is undefined for a negative char, which bytes above 127 can
        // be.
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    if (compact.size() % 4 != 0)
        return std::nullopt;
    // Empty text is valid and gives an empty string, distinct from the nullopt of a failure.
    if (compact.empty())
        return std::string();
    std::string bytes(3 * compact.size() / 4, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                 reinterpret_cast<unsigned char const*>(compact.data()), static_cast<int>(compact.size()));
    if (length < 0)
        return std::nullopt;
    // The block decoder counts the "=" fill as zero bytes.
    size_t fill = 0;
    // "TQ==" decodes to a length of 3; less 2 for the fill leaves the one byte "M".
    if (compact.ends_with("=="))
        fill = 2;
    else if (compact.ends_with("="))
        fill = 1;
    bytes.resize(static_cast<size_t>(length) - fill);
    return bytes;
}

}

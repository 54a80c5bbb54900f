// Encrypt.h - passwords and PINs as they travel: encrypted with the server's public key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plenwick {

/// The Base64 text (172 characters for the server's 1024-bit key) of the text's UTF-8 bytes
/// encrypted with the server's RSA public key (a deployment secret) and PKCS #1 v1.5 padding.
/// The padding is random, so every call gives another text. Nothing when the key cannot be
/// read or the text is longer than the key allows (117 bytes); never a partial text.
std::optional<std::string> encrypt(std::string_view text);
/// The same with a given key (Base64 DER).
std::optional<std::string> encrypt(std::string_view text, std::string_view publicKeyBase64);

}

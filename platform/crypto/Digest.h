// Digest.h - message digests.
#pragma once

#include <string>
#include <string_view>

namespace crypto {

/// The SHA-256 digest of the bytes in lower-case hexadecimal (64 characters).
std::string sha256Hex(std::string_view bytes);

}

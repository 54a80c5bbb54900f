// Base64.h - the standard Base64 alphabet with "=" fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crypto {

std::string base64Encode(std::string_view bytes);
/// The bytes of Base64 text; line breaks and blanks are skipped. Nothing for text that is
/// not Base64.
std::optional<std::string> base64Decode(std::string_view text);

}

// Placeholders.h - fixture texts with named places ("{limit}", "{scheme}") filled in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// `text` with every occurrence of each placeholder replaced by its value; a value is never
/// searched again, so text it brings in stays as it is.
std::string filled(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}

// BlankText.h - text that shows nothing.
#pragma once

#include <string_view>

namespace plenwick {

/// Whether `text` is empty or only blanks, tabs and line breaks: a message of that kind says
/// nothing and takes no room.
inline bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

}

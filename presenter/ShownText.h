// ShownText.h - places in a field's text as the page counts them.
#pragma once

#include <cstddef>
#include <string>

namespace presenter {

/// A caret or selection end as the browser counts it in the text the page shows: UTF-16 code
/// units, a secure field showing one dot per character. `byteOffset` reads one back into the
/// field's UTF-8 text (past the end: the end).
std::size_t shownOffset(std::string const& text, std::size_t byteOffset, bool secure);
std::size_t byteOffset(std::string const& text, std::size_t shownOffset, bool secure);

/// What a secure field shows: one dot per character.
std::string secureDots(std::string const& text);

}

// TextEditing.h - UTF-8 helpers shared by the editable text views (private to the toolkit).
#pragma once

#include "platform/ui/Geometry.h"

#include <string_view>
#include <vector>

namespace ui::detail {

/// The characters (code points) of UTF-8 text, in order: what a person types one key at a time.
std::vector<std::string_view> characters(std::string_view text);
/// The start of the character that holds byte `offset` (the text's size at or past its end).
size_t characterStart(std::string_view text, size_t offset);
/// Where the character before (after) the boundary `offset` starts (ends).
size_t previousCharacter(std::string_view text, size_t offset);
size_t nextCharacter(std::string_view text, size_t offset);
/// The range kept within text of `size` bytes.
Range clamped(Range range, size_t size);

}

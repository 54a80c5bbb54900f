// TextEditing.h - UTF-8 helpers shared by the editable text views (private to the toolkit).
#pragma once

#include "platform/ui/Geometry.h"

#include <string_view>
#include <vector>

namespace ui::detail {

/// The characters (code points) of UTF-8 text, in order: what a person types one key at a time.
std::vector<std::string_view> characters(std::string_view text);
/// The byte offset where the last character starts; 0 for empty text.
size_t lastCharacterStart(std::string_view text);
/// The range kept within text of `size` bytes.
Range clamped(Range range, size_t size);

}

// TextMetric.h - the fixed text metric that sizes labels, buttons and fields.
#pragma once

#include "platform/ui/Geometry.h"

#include <string_view>

namespace ui {

struct Font;

/// Nothing is rendered, so text is measured by a fixed rule that makes sizes deterministic:
/// every character (UTF-8 code point) is 0.5 × the point size wide, and a line is
/// 1.2 × the point size high. Text wraps at character boundaries when `maxWidth` is finite;
/// "\n" starts a new line. `numberOfLines` 0 means no limit.
Size textSize(std::string_view text, Font const& font, double maxWidth = -1, int numberOfLines = 0);

/// Width of one character in the metric above.
double characterWidth(Font const& font);

}

// UiPrinters.h - readable failure messages for the toolkit's values.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

#include <ostream>

namespace ui {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// values' own namespace. Red 1.0 prints as 255, while alpha is printed as stored.
inline void PrintTo(Color const& color, std::ostream* out)
{
    *out << "rgba(" << color.red * 255 << ", " << color.green * 255 << ", " << color.blue * 255 << ", " << color.alpha << ")";
}

inline void PrintTo(Font const& font, std::ostream* out) { *out << font.fontName << " " << font.pointSize; }

// Prints origin, then size, matching the order of the tests' braces.
inline void PrintTo(Rect const& rect, std::ostream* out)
{
    *out << "(" << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", " << rect.size.height << ")";
}

}

// Font.h - a font face and its point size.
#pragma once

#include <string>

namespace ui {

/// Stands in for the platform font. Nothing is rendered, so a font is its face name and size;
/// the system faces are named "System" and "System-Bold".
struct Font {
    std::string fontName = "System";
    double pointSize = 17;

    Font() = default;
    Font(std::string name, double size)
        : fontName(std::move(name))
        , pointSize(size)
    {
    }

    static Font systemFont(double size) { return { "System", size }; }
    static Font boldSystemFont(double size) { return { "System-Bold", size }; }
    Font withSize(double size) const { return { fontName, size }; }
    /// Height of one line in the toolkit's text metric (see View::textSize).
    double lineHeight() const { return pointSize * 1.2; }

    bool operator==(Font const&) const = default;
};

}

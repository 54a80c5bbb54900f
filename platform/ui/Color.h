// Color.h - an RGBA colour value.
#pragma once

#include <optional>
#include <string_view>

namespace ui {

/// Stands in for the platform colour: red, green, blue and alpha as fractions of 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Color() = default;
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : red(red)
        , green(green)
        , blue(blue)
        , alpha(alpha)
    {
    }

    /// A grey of the given white level.
    static constexpr Color white(double level, double alpha) { return { level, level, level, alpha }; }
    /// Components given as integers out of 255.
    static constexpr Color rgb255(double red, double green, double blue, double alpha = 1)
    {
        return { red / 255, green / 255, blue / 255, alpha };
    }
    /// Reads "#RRGGBB", "RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> fromHex(std::string_view hex);

    static constexpr Color white() { return white(1, 1); }
    static constexpr Color black() { return white(0, 1); }
    static constexpr Color clear() { return white(0, 0); }
    static constexpr Color gray() { return white(0.5, 1); }
    static constexpr Color lightGray() { return white(2.0 / 3, 1); }
    static constexpr Color darkGray() { return white(1.0 / 3, 1); }
    /// The platform's tint of links and buttons.
    static constexpr Color systemBlue() { return rgb255(0, 122, 255); }

    constexpr Color withAlphaComponent(double value) const { return { red, green, blue, value }; }
    bool operator==(Color const&) const = default;
};

}

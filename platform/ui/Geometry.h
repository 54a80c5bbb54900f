// Geometry.h - points, sizes, rectangles and insets in points, as the toolkit measures them.
#pragma once

#include <algorithm>
#include <cstddef>

namespace ui {

struct Point {
    double x = 0;
    double y = 0;
    static Point zero() { return {}; }
    bool operator==(Point const&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    static Size zero() { return {}; }
    bool operator==(Size const&) const = default;
};

/// Insets from each edge; positive values shrink a rectangle.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    static EdgeInsets zero() { return {}; }
    bool operator==(EdgeInsets const&) const = default;
};

/// A rectangle with its origin at the top-left corner. A negative size is kept as given;
/// the min/max accessors normalise it, as the platform's geometry functions do.
struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point origin, Size size)
        : origin(origin)
        , size(size)
    {
    }
    Rect(double x, double y, double width, double height)
        : origin { x, y }
        , size { width, height }
    {
    }
    static Rect zero() { return {}; }

    double width() const { return size.width < 0 ? -size.width : size.width; }
    double height() const { return size.height < 0 ? -size.height : size.height; }
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double midX() const { return (minX() + maxX()) / 2; }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midY() const { return (minY() + maxY()) / 2; }
    bool isEmpty() const { return size.width == 0 || size.height == 0; }

    /// Shrinks by dx on the left and right and dy on the top and bottom (grows when negative).
    Rect insetBy(double dx, double dy) const
    {
        return { minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy };
    }
    Rect inset(EdgeInsets const& insets) const
    {
        return { minX() + insets.left, minY() + insets.top, width() - insets.left - insets.right,
            height() - insets.top - insets.bottom };
    }
    Rect offsetBy(double dx, double dy) const { return { origin.x + dx, origin.y + dy, size.width, size.height }; }
    /// Whether the point lies inside; the maximum edges are outside, as on the platform.
    bool contains(Point point) const
    {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    bool intersects(Rect const& other) const
    {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
    }
    bool operator==(Rect const&) const = default;
};

/// A range of text: a byte offset into UTF-8 text and a length in bytes.
struct Range {
    size_t location = 0;
    size_t length = 0;
    size_t end() const { return location + length; }
    bool operator==(Range const&) const = default;
};

}

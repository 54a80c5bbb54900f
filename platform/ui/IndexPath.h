// IndexPath.h - the position of a row (table) or an item (collection) within its section.
#pragma once

#include <compare>

namespace ui {

/// Stands in for the platform index path of tables and collections. Ordered by section, then row.
struct IndexPath {
    int section = 0;
    int row = 0;

    IndexPath() = default;
    /// In the platform's label order: row (or item), then section.
    IndexPath(int row, int section)
        : section(section)
        , row(row)
    {
    }
    /// The collection's name for the row.
    int item() const { return row; }

    auto operator<=>(IndexPath const&) const = default;
};

}

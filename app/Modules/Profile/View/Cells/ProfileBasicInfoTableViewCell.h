// ProfileBasicInfoTableViewCell.h - a title and its value on the profile's basic-info tab.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <string>

namespace ui {
class Label;
}

namespace plenwick {

/// The profile screen writes both labels.
class ProfileBasicInfoTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~ProfileBasicInfoTableViewCell() override;

    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::Label> descLabel { this, "descLabel" };

    /// Shows `title` over `value`, the value on as many lines as it needs (an address is read
    /// whole), the cell as high as `heightFor` tells.
    void show(std::string const& title, std::string const& value);
    /// The height of a row showing `value` in a cell `width` wide: the scene's row, and the lines
    /// the value needs beyond its first.
    static double heightFor(std::string const& value, double width);
};

}

// ProfileBasicInfoTableViewCell.h - a title and its value on the profile's basic-info tab.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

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
};

}

// SchemeTypeTableViewCell.h - a row of the scheme-type filter: the type and its choice mark.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class SchemeTypeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SchemeTypeTableViewCell() override;

    ui::Outlet<ui::Label> schemeTypeLabel { this, "schemeTypeLabel" };
    /// Selected on the type in force.
    ui::Outlet<ui::Button> selectedButton { this, "selectedButton" };
};

}

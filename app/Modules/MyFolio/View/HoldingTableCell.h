// HoldingTableCell.h - the card of one holding, shared by both holdings lists.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class Label;
}

namespace plenwick {

class CardHeadingLabel;
class GridHeadingLabel;
struct MyFolioDetailCellViewModel;

class HoldingTableCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~HoldingTableCell() override;

    ui::Outlet<ui::Label> costValueHeadingLabel { this, "costValueHeadingLabel" };
    ui::Outlet<ui::Label> marketValueHeadingLabel { this, "marketValueHeadingLabel" };
    ui::Outlet<ui::Label> closingUnitsHeadingLabel { this, "closingUnitsHeadingLabel" };
    ui::Outlet<ui::Label> navLabelHeadingLabel { this, "navLabelHeadingLabel" };
    ui::Outlet<ui::Label> avgNavHeadingLabel { this, "avgNavHeadingLabel" };
    ui::Outlet<ui::Label> xirrHeadingLabel { this, "xirrHeadingLabel" };
    ui::Outlet<ui::Label> asOnDateHeadingLabel { this, "asOnDateHeadingLabel" };
    ui::Outlet<CardHeadingLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<GridHeadingLabel> costValueLabel { this, "costValueLabel" };
    ui::Outlet<GridHeadingLabel> marketValueLabel { this, "marketValueLabel" };
    ui::Outlet<GridHeadingLabel> closingUnitsLabel { this, "closingUnitsLabel" };
    ui::Outlet<GridHeadingLabel> navLabel { this, "navLabel" };
    ui::Outlet<GridHeadingLabel> avgNavLabel { this, "avgNavLabel" };
    ui::Outlet<GridHeadingLabel> xirrLabel { this, "xirrLabel" };
    ui::Outlet<GridHeadingLabel> asOnDateLabel { this, "asOnDateLabel" };

    /// Styles the captions: cost and market in blue at 14 points, the others grey at 12.
    void awakeFromNib() override;
    /// Units and XIRR to the nearest hundredth in their shortest form ("12.0"); a missing NAV
    /// or average NAV reads "0.0", a missing date or name "".
    void configCell(MyFolioDetailCellViewModel const& cellViewModel);
};

}

// HoldingTableCell.h - the card of one holding, shared by both holdings lists.
#pragma once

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

    ui::Label* costValueHeadingLabel = nullptr;
    ui::Label* marketValueHeadingLabel = nullptr;
    ui::Label* closingUnitsHeadingLabel = nullptr;
    ui::Label* navLabelHeadingLabel = nullptr;
    ui::Label* avgNavHeadingLabel = nullptr;
    ui::Label* xirrHeadingLabel = nullptr;
    ui::Label* asOnDateHeadingLabel = nullptr;
    CardHeadingLabel* schemeNameLabel = nullptr;
    GridHeadingLabel* costValueLabel = nullptr;
    GridHeadingLabel* marketValueLabel = nullptr;
    GridHeadingLabel* closingUnitsLabel = nullptr;
    GridHeadingLabel* navLabel = nullptr;
    GridHeadingLabel* avgNavLabel = nullptr;
    GridHeadingLabel* xirrLabel = nullptr;
    GridHeadingLabel* asOnDateLabel = nullptr;

    /// Styles the captions: cost and market in blue at 14 points, the others grey at 12.
    void awakeFromNib() override;
    /// Units and XIRR to the nearest hundredth in their shortest form ("12.0"); a missing NAV
    /// or average NAV reads "0.0", a missing date or name "".
    void configCell(MyFolioDetailCellViewModel const& cellViewModel);
};

}

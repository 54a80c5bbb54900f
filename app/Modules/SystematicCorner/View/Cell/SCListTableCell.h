// SCListTableCell.h - one plan of the plan list, with its Cancel and top-up buttons.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class Button;
class LayoutConstraint;
}

namespace plenwick {

class CardHeadingLabel;
class DarkContentLabel;
class GridHeadingLabel;
class MyFolioDetailCellDelegate;
struct SCListTableCellViewModel;

class SCListTableCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SCListTableCell() override;

    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<ui::Label> folioHeadingLabel { this, "folioHeadingLabel" };
    ui::Outlet<GridHeadingLabel> folioValueLabel { this, "folioValueLabel" };
    ui::Outlet<ui::Label> amountsHeadingLabel { this, "amountsHeadingLabel" };
    ui::Outlet<GridHeadingLabel> amountsValueLabel { this, "amountsValueLabel" };
    ui::Outlet<ui::Label> statusHeadingLabel { this, "statusHeadingLabel" };
    ui::Outlet<GridHeadingLabel> statusValueLabel { this, "statusValueLabel" };
    ui::Outlet<ui::Label> startDateHeadingLabel { this, "startDateHeadingLabel" };
    ui::Outlet<DarkContentLabel> startDateLabel { this, "startDateLabel" };
    ui::Outlet<DarkContentLabel> endDateLabel { this, "endDateLabel" };
    ui::Outlet<ui::Label> endDateHeadingLabel { this, "endDateHeadingLabel" };
    ui::Outlet<ui::Label> frequencyHeadingLabel { this, "frequencyHeadingLabel" };
    ui::Outlet<DarkContentLabel> frequencyLabel { this, "frequencyLabel" };
    /// The Cancel button; its tag is the row.
    ui::Outlet<ui::Button> transactButton { this, "transactButton" };
    ui::Outlet<ui::View> transactView { this, "transactView" };
    ui::Outlet<ui::View> topUpView { this, "topUpView" };
    /// The height of the action strip: 40 with an action, 0 without.
    ui::Outlet<ui::LayoutConstraint> transactViewHeightConstraint { this, "transactViewHeightConstraint" };
    ui::Outlet<CardHeadingLabel> transactLabel { this, "transactLabel" };
    /// Its tag is the row.
    ui::Outlet<ui::Button> topUpButton { this, "topUpButton" };

    std::weak_ptr<MyFolioDetailCellDelegate> delegate;

    void awakeFromNib() override;
    /// Shows the plan: texts as the server sent them, and only the actions it allows.
    virtual void configCell(SCListTableCellViewModel const& cellViewModel);
    /// Tells the delegate the top-up button's tag; nothing without a delegate.
    virtual void topUpButtonClicked();
    /// Tells the delegate the Cancel button's tag; nothing without a delegate.
    virtual void transactButtonTapped();
};

}

// SCListTableCell.h - one plan of the plan list, with its Cancel and top-up buttons.
#pragma once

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

    ui::Label* schemeNameLabel = nullptr;
    ui::Label* folioHeadingLabel = nullptr;
    GridHeadingLabel* folioValueLabel = nullptr;
    ui::Label* amountsHeadingLabel = nullptr;
    GridHeadingLabel* amountsValueLabel = nullptr;
    ui::Label* statusHeadingLabel = nullptr;
    GridHeadingLabel* statusValueLabel = nullptr;
    ui::Label* startDateHeadingLabel = nullptr;
    DarkContentLabel* startDateLabel = nullptr;
    DarkContentLabel* endDateLabel = nullptr;
    ui::Label* endDateHeadingLabel = nullptr;
    ui::Label* frequencyHeadingLabel = nullptr;
    DarkContentLabel* frequencyLabel = nullptr;
    /// The Cancel button; its tag is the row.
    ui::Button* transactButton = nullptr;
    ui::View* transactView = nullptr;
    ui::View* topUpView = nullptr;
    /// The height of the action strip: 40 with an action, 0 without.
    ui::LayoutConstraint* transactViewHeightConstraint = nullptr;
    CardHeadingLabel* transactLabel = nullptr;
    /// Its tag is the row.
    ui::Button* topUpButton = nullptr;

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

// TrancsactionTableViewCell.h - one transaction of the history.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace ui {
class StackView;
}

namespace plenwick {

class BluishTextButton;
class CardHeadingLabel;
class DarkContentLabel;
class GridHeadingLabel;
class PageHeadingLabel;
class TransactionCellProtocol;
struct TransactionCellViewModel;

/// The scheme, "₹ " and the amount, "● " and the status in its colour, folio, date and type as
/// the server sent them, and "View Detail" unless the transaction is pending.
class TrancsactionTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~TrancsactionTableViewCell() override;

    ui::Outlet<BluishTextButton> actionButton { this, "actionButton" };
    ui::Outlet<CardHeadingLabel> schemeLabel { this, "schemeLabel" };
    ui::Outlet<PageHeadingLabel> amountLabel { this, "amountLabel" };
    ui::Outlet<GridHeadingLabel> transactionStatusLabel { this, "transactionStatusLabel" };
    ui::Outlet<DarkContentLabel> folioLabel { this, "folioLabel" };
    ui::Outlet<DarkContentLabel> dateLabel { this, "dateLabel" };
    ui::Outlet<DarkContentLabel> transactionTypeLabel { this, "transactionTypeLabel" };
    ui::Outlet<ui::StackView> buttonStackView { this, "buttonStackView" };
    std::weak_ptr<TransactionCellProtocol> delegate;

    /// A row's height: the scene's 132 points, less the "View Detail" line a pending one has not.
    static double heightFor(TransactionCellViewModel const& cellViewModel);

    /// Fills the card and ends it where its last shown line ends.
    virtual void configCell(TransactionCellViewModel const& cellViewModel);
    /// Reports the row (the cell's tag) to the delegate.
    virtual void actionTapped();
};

}

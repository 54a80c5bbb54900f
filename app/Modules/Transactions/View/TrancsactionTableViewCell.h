// TrancsactionTableViewCell.h - one transaction of the history.
#pragma once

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

    BluishTextButton* actionButton = nullptr;
    CardHeadingLabel* schemeLabel = nullptr;
    PageHeadingLabel* amountLabel = nullptr;
    GridHeadingLabel* transactionStatusLabel = nullptr;
    DarkContentLabel* folioLabel = nullptr;
    DarkContentLabel* dateLabel = nullptr;
    DarkContentLabel* transactionTypeLabel = nullptr;
    ui::StackView* buttonStackView = nullptr;
    std::weak_ptr<TransactionCellProtocol> delegate;

    virtual void configCell(TransactionCellViewModel const& cellViewModel);
    /// Reports the row (the cell's tag) to the delegate.
    virtual void actionTapped();
};

}

/*
 * Shows one transaction as a card and passes a tap on its action to the list. Whether the
 * transaction is pending decides the row height, the card height and the action line together, so
 * heightFor and configCell both ask isPending. If they disagreed, the card would no longer fit its
 * row.
 */
#include "app/Modules/Transactions/View/TrancsactionTableViewCell.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Transactions/View/TransactionCellProtocol.h"
#include "app/Modules/Transactions/ViewModel/TransactionCellViewModel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

namespace {

constexpr double fullRowHeight = 132;
// "View Detail" and the gap above it, which a pending transaction's card leaves out.
constexpr double actionLineHeight = 34;
// The card stands 3 points inside the row, above and below.
constexpr double cardInset = 3;

// The match is exact: "Pending" would count as not pending and get the full row with its action.
bool isPending(TransactionCellViewModel const& cellViewModel) { return cellViewModel.transactionStatus == "PENDING"; }

}

TrancsactionTableViewCell::~TrancsactionTableViewCell() = default;

double TrancsactionTableViewCell::heightFor(TransactionCellViewModel const& cellViewModel)
{
    // A pending row is 132 - 34 = 98 points high.
    return isPending(cellViewModel) ? fullRowHeight - actionLineHeight : fullRowHeight;
}

void TrancsactionTableViewCell::configCell(TransactionCellViewModel const& cellViewModel)
{
    bool pending = isPending(cellViewModel);
    schemeLabel->setText(cellViewModel.scheme);
    amountLabel->setText("₹ " + cellViewModel.amount);
    transactionStatusLabel->setText("● " + cellViewModel.transactionStatus);
    transactionStatusLabel->headingColor = cellViewModel.getStatusColor();
    transactionStatusLabel->setNeedsLayout();
    folioLabel->setText(cellViewModel.folioNumber);
    dateLabel->setText(cellViewModel.date);
    transactionTypeLabel->setText(cellViewModel.transactionType);
    // Set both ways on each fill, since a reused cell may last have shown the other kind of
    // transaction.
    buttonStackView->setHidden(pending);
    actionButton->setTitle(pending ? "" : "View Detail", ui::ControlState::Normal);
    if (auto* card = buttonStackView->superview()) {
        auto frame = card->frame();
        // The inset is taken off twice, for top and bottom: a full card is 132 - 6 = 126 points
        // high and a pending one 98 - 6 = 92, starting at 3 and ending at 95 of its 98.
        card->setFrame({ frame.minX(), cardInset, frame.width(), heightFor(cellViewModel) - 2 * cardInset });
    }
}

void TrancsactionTableViewCell::actionTapped()
{
    // configCell does not set the tag, so whoever fills the row must, or the list is told the
    // wrong row.
    if (auto list = delegate.lock())
        list->didTappedAction(tag);
}

}

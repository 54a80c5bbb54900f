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

TrancsactionTableViewCell::~TrancsactionTableViewCell() = default;

void TrancsactionTableViewCell::configCell(TransactionCellViewModel const& cellViewModel)
{
    bool pending = cellViewModel.transactionStatus == "PENDING";
    schemeLabel->setText(cellViewModel.scheme);
    amountLabel->setText("₹ " + cellViewModel.amount);
    transactionStatusLabel->setText("● " + cellViewModel.transactionStatus);
    transactionStatusLabel->headingColor = cellViewModel.getStatusColor();
    transactionStatusLabel->setNeedsLayout();
    folioLabel->setText(cellViewModel.folioNumber);
    dateLabel->setText(cellViewModel.date);
    transactionTypeLabel->setText(cellViewModel.transactionType);
    buttonStackView->setHidden(pending);
    actionButton->setTitle(pending ? "" : "View Detail", ui::ControlState::Normal);
}

void TrancsactionTableViewCell::actionTapped()
{
    if (auto list = delegate.lock())
        list->didTappedAction(tag);
}

}

#include "app/Modules/Transactions/View/TrnxDetailTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Modules/Transactions/ViewModel/TransactionSummaryViewModel.h"

namespace plenwick {

TrnxDetailTableViewCell::~TrnxDetailTableViewCell() = default;

void TrnxDetailTableViewCell::configCell(std::optional<TransactionSummaryViewModel> const& cellViewModel)
{
    if (!cellViewModel)
        return;
    auto const& summary = cellViewModel->summaryModel;
    if (statusLabel) {
        statusLabel->setText("● " + summary.status.value_or(""));
        statusLabel->headingColor = cellViewModel->getStatusColor();
        statusLabel->setNeedsLayout();
    }
    if (folioLabel)
        folioLabel->setText(summary.folioNumber.value_or(""));
    if (transactionTypeLabel)
        transactionTypeLabel->setText(summary.type.value_or(""));
    if (investmentTypeLabel)
        investmentTypeLabel->setText(cellViewModel->investmentType());
}

}

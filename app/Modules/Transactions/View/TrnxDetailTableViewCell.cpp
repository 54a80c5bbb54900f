/*
 * Fills the cell's four labels from a summary, with "" for each missing text. The status gets a
 * leading dot and a colour chosen by its code.
 */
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
    statusLabel->setText("● " + summary.status.value_or(""));
    statusLabel->headingColor = cellViewModel->getStatusColor();
    statusLabel->setNeedsLayout();
    folioLabel->setText(summary.folioNumber.value_or(""));
    transactionTypeLabel->setText(summary.type.value_or(""));
    // Not simply the option field: for "Dividend" the view model gives the dividend reinvestment
    // option instead.
    investmentTypeLabel->setText(cellViewModel->investmentType());
}

}

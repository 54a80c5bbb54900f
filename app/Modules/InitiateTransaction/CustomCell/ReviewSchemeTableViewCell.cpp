/*
 * Fills the purchase scheme row. Absent names show as empty text, and the dividend row shows only
 * for a dividend scheme.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSchemeTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewSchemeTableViewCell::configureCellFor(std::optional<PurchaseSchemeCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->schemeModel;
    schemeNameLabel->setText(model.schemeName.value_or(""));
    invesmentOptionLabel->setText(model.investmentOption.value_or(""));
    dividentOptionView->setHidden(!viewModel->isDividend());
    // The text is cleared as well as the row hidden, so a reused cell keeps no earlier "Payout" or
    // "Re-Invest" under it.
    if (!viewModel->isDividend())
        dividentOptionLabel->setText("");
    else
        dividentOptionLabel->setText(model.dividendOption == "Y" ? "Re-Invest" : "Payout");
    folioLabel->setText(viewModel->folioNumber);
    investmentAmountLabel->setText(viewModel->amount());
}

}

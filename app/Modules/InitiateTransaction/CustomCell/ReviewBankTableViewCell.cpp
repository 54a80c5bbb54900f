/*
 * Fills the payout bank row of a review. Both entry points share `showBank`, and the instant
 * redemption one hides the payout part instead of filling it.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

namespace {

/// The bank's name, account number and IFSC.
void showBank(ReviewBankTableViewCell& cell, BankModel const& bank)
{
    // A missing field is written as empty text, so no earlier bank's value stays beside the new
    // ones.
    cell.bankNameLabel->setText(bank.bankName.value_or(""));
    cell.accountNumberLabel->setText(bank.bankAcNo.value_or(""));
    cell.ifscLabel->setText(bank.ifscCode.value_or(""));
}

}

void ReviewBankTableViewCell::configureCellFor(std::optional<BankViewModel> const& viewModel)
{
    // Without a view model the row keeps what it shows.
    if (!viewModel)
        return;
    showBank(*this, viewModel->bankModel);
    payoutLabel->setText(viewModel->bankModel.payoutDescription.value_or(""));
}

void ReviewBankTableViewCell::configureCellForInstantRedeem(std::optional<BankViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    showBank(*this, viewModel->bankModel);
    payoutStackView->setHidden(true);
}

}

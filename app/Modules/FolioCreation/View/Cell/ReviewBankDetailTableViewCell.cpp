/*
 * Copies the bank part of a folio into the labels of one review cell. The values are taken as the
 * model holds them, with no lookup or formatting on the way. The work is a single pass in
 * configureCellFor, which keeps nothing between calls.
 */
#include "app/Modules/FolioCreation/View/Cell/ReviewBankDetailTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"

namespace plenwick {

ReviewBankDetailTableViewCell::ReviewBankDetailTableViewCell() = default;
ReviewBankDetailTableViewCell::ReviewBankDetailTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewBankDetailTableViewCell::~ReviewBankDetailTableViewCell() = default;

void ReviewBankDetailTableViewCell::configureCellFor(std::optional<BankDetailCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& bank = viewModel->bankDetailsModel;
    // A missing value is written as empty text, so a cell configured a second time does not keep
    // the earlier folio's entry.
    bankNameLabel->setText(bank.bankName.value_or(""));
    accTypeLabel->setText(bank.accountType.value_or(""));
    payoutMechanismLabel->setText(bank.payoutMechanism.value_or(""));
    micrNumerLabel->setText(bank.micrNumber.value_or(""));
    accNumberLabel->setText(bank.accountNumber.value_or(""));
    ifscLabel->setText(bank.ifscCode.value_or(""));
}

}

#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

ReviewBankTableViewCell::ReviewBankTableViewCell() = default;
ReviewBankTableViewCell::ReviewBankTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewBankTableViewCell::~ReviewBankTableViewCell() = default;

void ReviewBankTableViewCell::configureCellFor(std::optional<BankViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& bank = viewModel->bankModel;
    bankNameLabel->setText(bank.bankName.value_or(""));
    accountNumberLabel->setText(bank.bankAcNo.value_or(""));
    ifscLabel->setText(bank.ifscCode.value_or(""));
    payoutLabel->setText(bank.payoutDescription.value_or(""));
}

void ReviewBankTableViewCell::configureCellForInstantRedeem(std::optional<BankViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& bank = viewModel->bankModel;
    bankNameLabel->setText(bank.bankName.value_or(""));
    accountNumberLabel->setText(bank.bankAcNo.value_or(""));
    ifscLabel->setText(bank.ifscCode.value_or(""));
    payoutStackView->setHidden(true);
}

}

#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/STPType.h"
#include "platform/ui/StackView.h"

namespace plenwick {

ReviewTransferOptionTableViewCell::ReviewTransferOptionTableViewCell() = default;
ReviewTransferOptionTableViewCell::ReviewTransferOptionTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewTransferOptionTableViewCell::~ReviewTransferOptionTableViewCell() = default;

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<STPTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    amountLabel->setText(viewModel->amount());
    startDateLabel->setText(model.startDate.value_or(""));
    endDateLabel->setText(model.endDate.value_or(""));
    typeLabel->setText(std::string(transferTypeName(model.stpType)));
    frequenceLabel->setText(std::string(frequencyName(model.frequency)));
    amountView->setHidden(viewModel->isAmountHidden());
    installmentView->setHidden(viewModel->isInstallmentHidden());
    installmentLabel->setText(std::to_string(model.noOfInstallments.value_or(0)));
    dayOfTransaferView->setHidden(viewModel->isDayOfTransferViewHidden());
    if (!viewModel->isDayOfTransferViewHidden())
        dayOfTransferLabel->setText(viewModel->dayOfTransfer());
    endDateView->setHidden(model.frequency == rawValue(FrequencyType::daily));
}

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<SipTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    amountLabel->setText(viewModel->amount());
    startDateLabel->setText(model.startDate.value_or(""));
    endDateLabel->setText(model.endDate.value_or(""));
    typeView->setHidden(true);
    frequenceLabel->setText(std::string(frequencyName(model.frequency)));
    amountView->setHidden(false);
    installmentView->setHidden(true);
    dayOfTransaferView->setHidden(true);
}

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<SWPTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    amountLabel->setText(viewModel->amount());
    startDateLabel->setText(model.startDate.value_or(""));
    endDateLabel->setText(model.endDate.value_or(""));
    typeLabel->setText(std::string(transferTypeName(model.swpType)));
    frequenceLabel->setText(std::string(frequencyName(model.frequency)));
    amountView->setHidden(viewModel->isAmountHidden());
    installmentView->setHidden(true);
    dayOfTransaferView->setHidden(true);
}

}

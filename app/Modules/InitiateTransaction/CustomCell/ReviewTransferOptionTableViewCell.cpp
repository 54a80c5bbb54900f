/*
 * Fills one row layout from the STP, SIP or SWP view model. Each overload writes the shared values
 * through showCommonRows, then sets the rows particular to its form. Only the SIP overload sets
 * the type row's visibility and only the STP one the end-date row's, so in the other forms these
 * stay as the cell had them.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/STPType.h"
#include "platform/ui/StackView.h"

namespace plenwick {

namespace {

/// The rows every form shows as the model holds them.
void showCommonRows(ReviewTransferOptionTableViewCell& cell, std::string const& amount,
    std::optional<std::string> const& startDate, std::optional<std::string> const& endDate,
    std::optional<std::string> const& frequency)
{
    cell.amountLabel->setText(amount);
    cell.startDateLabel->setText(startDate.value_or(""));
    cell.endDateLabel->setText(endDate.value_or(""));
    // The optional is passed on as it is, so the text for an absent frequency is up to
    // frequencyName, unlike the dates, which fall back to "" here.
    cell.frequenceLabel->setText(std::string(frequencyName(frequency)));
}

}

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<STPTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    showCommonRows(*this, viewModel->amount(), model.startDate, model.endDate, model.frequency);
    typeLabel->setText(std::string(transferTypeName(model.stpType)));
    amountView->setHidden(viewModel->isAmountHidden());
    installmentView->setHidden(viewModel->isInstallmentHidden());
    // An absent count reads "0", not an empty text.
    installmentLabel->setText(std::to_string(model.noOfInstallments.value_or(0)));
    dayOfTransaferView->setHidden(viewModel->isDayOfTransferViewHidden());
    // The day is asked for only when its row shows; under a hidden row the label keeps its earlier
    // text.
    if (!viewModel->isDayOfTransferViewHidden())
        dayOfTransferLabel->setText(viewModel->dayOfTransfer());
    // Set on every call, so a plan that is not daily brings back an end-date row that a daily one
    // hid.
    endDateView->setHidden(model.frequency == rawValue(FrequencyType::daily));
}

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<SipTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    showCommonRows(*this, viewModel->amount(), model.startDate, model.endDate, model.frequency);
    typeView->setHidden(true);
    // The amount always shows for a SIP, while the STP and SWP overloads let the view model
    // decide.
    amountView->setHidden(false);
    installmentView->setHidden(true);
    dayOfTransaferView->setHidden(true);
}

void ReviewTransferOptionTableViewCell::configureCellFor(std::optional<SWPTransferOptionCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->transferOptionModel;
    showCommonRows(*this, viewModel->amount(), model.startDate, model.endDate, model.frequency);
    typeLabel->setText(std::string(transferTypeName(model.swpType)));
    amountView->setHidden(viewModel->isAmountHidden());
    installmentView->setHidden(true);
    dayOfTransaferView->setHidden(true);
}

}

/*
 * Fills the distributor row from the view model's texts, colour and flags. Every text is written
 * whether or not its row shows, so a hidden row holds the current model's value.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewDistributorTableViewCell::configureCellFor(std::optional<DistributorViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& model = viewModel->distributorModel;
    distributorOptionLabel->setText(viewModel->isThroughDistributorStr());
    distributorOptionLabel->setTextColor(viewModel->isThroughDistributorTextColor());
    arnView->setHidden(!viewModel->isThroughDistributor());
    euinView->setHidden(!viewModel->isThroughDistributor());
    // A sub-broker ARN that is present but empty counts as none, so both rows hide for an absent
    // value and for "" alike.
    bool hasSubBroker = model.subBrokerARN && !model.subBrokerARN->empty();
    subBrokerARNView->setHidden(!hasSubBroker);
    subBrokerCodeView->setHidden(!hasSubBroker);
    euinOptionLabel->setText(viewModel->euinOptionText());
    arnLabel->setText(model.arnNumber.value_or(""));
    subBrokerARNLabel->setText(model.subBrokerARN.value_or(""));
    subBrokerCodeLabel->setText(model.subBrokerCode.value_or(""));
}

}

#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeRedemptionViewController::MakeRedemptionViewController() = default;
MakeRedemptionViewController::~MakeRedemptionViewController() = default;

void MakeRedemptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeRedemptionViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (auto const& source = viewModel->redeemModel.sourceSchemeModel)
        holdingLabel->setText(holdingSummary(source->folioNumber, source->schemeCode));
}

void MakeRedemptionViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeRedemptionViewController::homeAction()
{
    homeTapped();
}

}

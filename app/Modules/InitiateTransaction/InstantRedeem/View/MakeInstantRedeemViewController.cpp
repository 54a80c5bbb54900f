#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeInstantRedeemViewController::MakeInstantRedeemViewController() = default;
MakeInstantRedeemViewController::~MakeInstantRedeemViewController() = default;

void MakeInstantRedeemViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeInstantRedeemViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (viewModel->instantRedeemModel && viewModel->instantRedeemModel->sourceSchemeModel) {
        auto const& source = *viewModel->instantRedeemModel->sourceSchemeModel;
        holdingLabel->setText(holdingSummary(source.folioNumber, source.schemeCode));
    }
}

void MakeInstantRedeemViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeInstantRedeemViewController::homeAction()
{
    homeTapped();
}

}

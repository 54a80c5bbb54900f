#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeSwitchViewController::MakeSwitchViewController() = default;
MakeSwitchViewController::~MakeSwitchViewController() = default;

void MakeSwitchViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSwitchViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (viewModel->switchModel && viewModel->switchModel->sourceSchemeModel) {
        auto const& source = *viewModel->switchModel->sourceSchemeModel;
        holdingLabel->setText(holdingSummary(source.folioNumber, source.schemeCode));
    }
}

void MakeSwitchViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeSwitchViewController::homeAction()
{
    homeTapped();
}

}

#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeFlexIndexViewController::MakeFlexIndexViewController() = default;
MakeFlexIndexViewController::~MakeFlexIndexViewController() = default;

void MakeFlexIndexViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeFlexIndexViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (viewModel->flexIndexRequestModel && viewModel->flexIndexRequestModel->sourceSchemeModel) {
        auto const& source = *viewModel->flexIndexRequestModel->sourceSchemeModel;
        holdingLabel->setText(holdingSummary(source.folioNumber, source.schemeCode));
    }
}

void MakeFlexIndexViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeFlexIndexViewController::homeAction()
{
    homeTapped();
}

}

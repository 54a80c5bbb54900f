#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeSWPViewController::MakeSWPViewController() = default;
MakeSWPViewController::~MakeSWPViewController() = default;

void MakeSWPViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSWPViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (auto const& source = viewModel->swpRequestModel.sourceSchemeModel)
        holdingLabel->setText(holdingSummary(source->folioNumber, source->schemeCode));
}

void MakeSWPViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeSWPViewController::homeAction()
{
    homeTapped();
}

}

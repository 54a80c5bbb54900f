#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeDTPViewController::MakeDTPViewController() = default;
MakeDTPViewController::~MakeDTPViewController() = default;

void MakeDTPViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeDTPViewModel>(std::nullopt);
    if (!holdingLabel)
        return;
    if (viewModel->dtpRequestModel && viewModel->dtpRequestModel->sourceSchemeModel) {
        auto const& source = *viewModel->dtpRequestModel->sourceSchemeModel;
        holdingLabel->setText(holdingSummary(source.folioNumber, source.schemeCode));
    }
}

void MakeDTPViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeDTPViewController::homeAction()
{
    homeTapped();
}

}

#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeSipViewController::MakeSipViewController() = default;
MakeSipViewController::~MakeSipViewController() = default;

void MakeSipViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!holdingLabel || !viewModel)
        return;
    auto const& request = viewModel->requestModel;
    holdingLabel->setText(holdingSummary(request.folioId, request.schemeModel ? request.schemeModel->schemeCode : std::nullopt));
}

void MakeSipViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeSipViewController::homeAction()
{
    homeTapped();
}

}

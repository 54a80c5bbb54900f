#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

FolioOptionViewController::FolioOptionViewController() = default;
FolioOptionViewController::~FolioOptionViewController() = default;

void FolioOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<FolioOptionViewModel>(std::nullopt);
    if (titleLabel && transactType)
        titleLabel->setText(std::string(description(*transactType)));
    if (!holdingLabel)
        return;
    std::optional<std::string> folio;
    if (viewModel->folioNumber)
        folio = viewModel->folioNumber->value();
    std::optional<std::string> scheme;
    if (viewModel->purchaseRequestModel && viewModel->purchaseRequestModel->purchaseSchemeModel)
        scheme = viewModel->purchaseRequestModel->purchaseSchemeModel->schemeCode;
    else if (viewModel->sipRequestModel && viewModel->sipRequestModel->schemeModel)
        scheme = viewModel->sipRequestModel->schemeModel->schemeCode;
    holdingLabel->setText(holdingSummary(folio, scheme));
}

void FolioOptionViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void FolioOptionViewController::homeAction()
{
    homeTapped();
}

}

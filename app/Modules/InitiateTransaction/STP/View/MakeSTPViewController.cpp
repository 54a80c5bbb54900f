#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

MakeSTPViewController::MakeSTPViewController() = default;
MakeSTPViewController::~MakeSTPViewController() = default;

void MakeSTPViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSTPViewModel>(std::nullopt);
    if (titleLabel)
        titleLabel->setText(std::string(description(transactionType)));
    if (!holdingLabel)
        return;
    if (viewModel->stpRequestModel && viewModel->stpRequestModel->sourceSchemeModel) {
        auto const& source = *viewModel->stpRequestModel->sourceSchemeModel;
        holdingLabel->setText(holdingSummary(source.folioNumber, source.schemeCode));
    }
}

void MakeSTPViewController::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void MakeSTPViewController::homeAction()
{
    homeTapped();
}

}

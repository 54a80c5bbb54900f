#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"

#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"
#include "platform/json/Dict.h"
#include "platform/ui/Label.h"

namespace plenwick {

ChangeDividendViewController::ChangeDividendViewController() = default;
ChangeDividendViewController::~ChangeDividendViewController() = default;

void ChangeDividendViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<ChangeDividendViewModel>(std::nullopt);
    if (holdingLabel)
        holdingLabel->setText(holdingSummary(viewModel->folioNumber.value(), viewModel->schemeCode.value()));
}

}

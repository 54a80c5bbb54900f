/*
 * Welcomes a new folio with its number and leads on to one of two wizards or to the home tab.
 * showFirstInvestment creates the screen and sets `folio` before the push, since viewDidLoad reads
 * it for the label. Either wizard gets a new view model built from no earlier request, and then
 * the folio id, so that its request names this folio.
 */
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Shell/HomeAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeFirstInvestmentViewController::MakeFirstInvestmentViewController() = default;
MakeFirstInvestmentViewController::~MakeFirstInvestmentViewController() = default;

void MakeFirstInvestmentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    folioNumberLabel->setText(store::localizedString("Folio Number") + " " + folio.value_or(""));
}

void MakeFirstInvestmentViewController::sipButtonTapped()
{
    // An investment needs a folio to go into, so without one the tap does nothing.
    if (!folio)
        return;
    auto wizard = instantiate<MakeSipViewController>(AppStoryboard::sipStory);
    if (!wizard)
        return;
    // The view model must exist before the folio id can be written into its request, and both come
    // before show puts the wizard on screen.
    wizard->viewModel = std::make_shared<MakeSipViewModel>(std::nullopt);
    wizard->viewModel->requestModel.folioId = folio;
    show(wizard, this);
}

void MakeFirstInvestmentViewController::purchaseButtonTapped()
{
    if (!folio)
        return;
    auto wizard = instantiate<MakePurchaseViewController>(AppStoryboard::purchase);
    if (!wizard)
        return;
    wizard->viewModel = std::make_shared<MakePurchaseViewModel>(std::nullopt);
    wizard->viewModel->requestModel.folioId = folio;
    show(wizard, this);
}

void MakeFirstInvestmentViewController::homeButtonTapped()
{
    leaveFlowForHomeTab(*this);
}

void showFirstInvestment(ui::ViewController& from, std::optional<std::string> folio)
{
    auto next = instantiate<MakeFirstInvestmentViewController>(AppStoryboard::folio);
    if (!next)
        return;
    next->folio = std::move(folio);
    if (auto* navigation = from.navigationController())
        navigation->pushViewController(next, true);
}

}

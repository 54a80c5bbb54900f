/*
 * Assembles the instant-redemption wizard and hands its finished request to a review screen. On
 * load it makes sure a view model exists, builds the three pages and gives them to that view
 * model, then starts the shared page flow on it. The bank page pulls its rows from the folio page
 * through a callback, while the review gets a copy of the request and reports a saved id back to
 * the wizard's view model.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"

#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeInstantRedeemViewController::MakeInstantRedeemViewController()
    : API(std::make_shared<InstantRedemptionDataController>())
{
}

MakeInstantRedeemViewController::~MakeInstantRedeemViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeInstantRedeemViewController::initViewModel(std::optional<InstantRedeemModel> model)
{
    viewModel = std::make_shared<MakeInstantRedeemViewModel>(std::move(model));
}

void MakeInstantRedeemViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    // The next steps dereference the view model, so an empty request is set up when the opener
    // gave none. The pages must also be in place before the flow opens on them.
    if (!viewModel)
        initViewModel(std::nullopt);
    viewControllers();
    openFlow(*viewModel, API, /*showsSaveProgress=*/false);
}

void MakeInstantRedeemViewController::viewControllers()
{
    auto source = instantiate<InstantRedeemSourceSchemeViewController>(AppStoryboard::instantRedeem);
    auto bank = instantiate<SelectBankViewController>(AppStoryboard::redemption);
    if (bank) {
        // The callback holds the folio page weakly, so the bank page does not keep it alive. Rows
        // are read at each call, which follows a later change of folio, and a page already gone
        // gives an empty list.
        std::weak_ptr<InstantRedeemSourceSchemeViewController> folioPage = source;
        bank->instantBankRows = [folioPage] {
            auto page = folioPage.lock();
            return page ? page->bankRows() : std::vector<BankViewModel> {};
        };
    }
    viewModel->setPages(source, instantiate<InstantRedeemAmountViewController>(AppStoryboard::instantRedeem), bank);
}

void MakeInstantRedeemViewController::popUpConditon()
{
    summaryView();
}

void MakeInstantRedeemViewController::summaryView()
{
    auto review = instantiate<InstantRedeemReviewViewController>(AppStoryboard::instantRedeem);
    if (!review)
        return;
    // This call must come before the id callback is set, because that line reaches into the
    // review's own view model.
    review->initViewModel(viewModel ? std::optional(viewModel->redeemRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

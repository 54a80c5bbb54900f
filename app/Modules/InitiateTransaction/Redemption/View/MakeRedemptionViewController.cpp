/*
 * Hosts the redemption wizard: it creates the pages, opens the flow on a shared view model, and
 * leads through the cut-off notice to the review. The value page is kept because its view model
 * knows whether the scheme is liquid, which the notice needs. The review works on a copy of the
 * request, and only a saved id is passed back.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"

#include "app/Helper/NavApplicableDay.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeRedemptionViewController::MakeRedemptionViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

MakeRedemptionViewController::~MakeRedemptionViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeRedemptionViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    // A view model set before loading is kept, for example one with a request already filled in;
    // otherwise the wizard starts empty. It must exist here, since the next two calls dereference
    // it.
    if (!viewModel)
        viewModel = std::make_shared<MakeRedemptionViewModel>(std::nullopt);
    // The pages are handed to the view model before the flow opens on it.
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeRedemptionViewController::viewControllers()
{
    valuePage_ = instantiate<RedeemSelectValueViewController>(AppStoryboard::redemption);
    viewModel->setPages(instantiate<SourceSchemeViewController>(AppStoryboard::switchStory), valuePage_,
        instantiate<SelectBankViewController>(AppStoryboard::redemption));
}

void MakeRedemptionViewController::popUpConditon()
{
    // The liquid type is passed only if the value page and its view model exist and report it; in
    // any other case the notice is chosen without a scheme type.
    auto notice = cutOffNotice(TransactType::redeem,
        valuePage_ && valuePage_->viewModel && valuePage_->viewModel->isLiquidScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    // The review is opened from the callback, so the notice step decides when it appears.
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakeRedemptionViewController::summaryView()
{
    auto review = instantiate<RedeemReviewViewController>(AppStoryboard::redemption);
    if (!review)
        return;
    // The request is copied at this moment, so later edits in the wizard do not reach a review
    // already open.
    review->viewModel = std::make_shared<RedeemReviewViewModel>(viewModel ? std::optional(viewModel->redeemRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

/*
 * Hosts the purchase wizard: it gives the view model its two pages, starts the flow on the shared
 * WizardPageHost, and leads from the last page to the review. popUpConditon decides whether a
 * cut-off notice comes up, with summaryView as the continuation. The view model has to be set
 * before the view loads, otherwise no pages are made and no flow is opened.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"

#include "app/Helper/NavApplicableDay.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseReviewViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakePurchaseViewController::MakePurchaseViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

MakePurchaseViewController::~MakePurchaseViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakePurchaseViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        return;
    // The pages go into the view model first, since openFlow is then handed that same view model.
    viewControllers();
    openFlow(*viewModel, API);
}

void MakePurchaseViewController::viewControllers()
{
    auto distributor = instantiate<DistributorOptionViewController>(AppStoryboard::switchStory);
    if (distributor)
        distributor->isSavedTransaction = isSavedTransaction;
    viewModel->setPages(distributor, instantiate<PurchaseSchemeViewController>(AppStoryboard::purchase));
}

void MakePurchaseViewController::popUpConditon()
{
    // The scheme type is passed as "LIQUID" for a liquid target scheme and left empty otherwise,
    // also when there is no view model.
    auto notice = cutOffNotice(TransactType::purchase,
        viewModel && viewModel->isLiquidTargetScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakePurchaseViewController::summaryView()
{
    auto review = instantiate<PurchaseReviewViewController>(AppStoryboard::purchase);
    if (!review || !viewModel)
        return;
    // The review works on its own view model made from the current request, and it is complete
    // before the push.
    review->viewModel = std::make_shared<PurchaseReviewViewModel>(viewModel->requestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

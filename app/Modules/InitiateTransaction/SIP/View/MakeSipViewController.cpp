/*
 * Assembles the SIP wizard: it creates the three pages, hands them to the view model and starts
 * the flow, then builds the review when the host asks for it. The view model holds the request
 * through the flow, and the review reports a saved id back to it. Without a view model, no page is
 * made and no flow starts.
 */
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeSipViewController::MakeSipViewController()
    : API(std::make_shared<SIPDataController>())
{
}

MakeSipViewController::~MakeSipViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSipViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        return;
    // The pages are handed to the view model before openFlow receives it.
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeSipViewController::viewControllers()
{
    auto distributor = instantiate<DistributorOptionViewController>(AppStoryboard::switchStory);
    if (distributor)
        distributor->isSavedTransaction = isSavedTransaction;
    auto scheme = instantiate<SipSchemeViewController>(AppStoryboard::sipStory);
    auto instalments = instantiate<SipInstallmentViewController>(AppStoryboard::sipStory);
    if (instalments) {
        // Held weakly so the instalment page does not keep the scheme page alive. The limits are
        // asked for at each call, so they are the scheme page's current ones, or none once that
        // page is gone.
        std::weak_ptr<SipSchemeViewController> schemePage = scheme;
        instalments->schemeLimits = [schemePage]() -> std::optional<SipSchemeValidationModel> {
            auto page = schemePage.lock();
            return page ? page->schemeLimits() : std::nullopt;
        };
    }
    viewModel->setPages(distributor, scheme, instalments);
}

void MakeSipViewController::popUpConditon()
{
    auto review = instantiate<SipReviewViewController>(AppStoryboard::sipStory);
    if (!review || !viewModel)
        return;
    // Must precede the next statement, which uses the review's view model.
    review->initViewModel(viewModel->requestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

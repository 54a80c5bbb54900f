/*
 * Hosts the SWP wizard: it gives the view model its source, transfer-option and bank pages, starts
 * the flow, and pushes the review when the pages are done. The view model holds the request
 * throughout. The review works on a copy, so an id it obtains by saving comes back through a
 * callback.
 */
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPReviewViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeSWPViewController::MakeSWPViewController()
    : API(std::make_shared<SWPDataController>())
{
}

MakeSWPViewController::~MakeSWPViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSWPViewController::initViewModel(std::optional<SWPRequestModel> model)
{
    // Replaces the view model outright, so call it before viewDidLoad, which sets the pages on and
    // opens the flow with whichever one is there.
    viewModel = std::make_shared<MakeSWPViewModel>(std::move(model));
}

void MakeSWPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    // Both calls below dereference the view model, so a fresh plan is made first when no opener
    // supplied one.
    if (!viewModel)
        viewModel = std::make_shared<MakeSWPViewModel>(std::nullopt);
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeSWPViewController::viewControllers()
{
    viewModel->setPages(instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<SWPTransferOptionViewController>(AppStoryboard::swpStory),
        instantiate<SelectBankViewController>(AppStoryboard::redemption));
}

void MakeSWPViewController::popUpConditon()
{
    auto review = instantiate<SWPReviewViewController>(AppStoryboard::swpStory);
    if (!review || !viewModel)
        return;
    // Creates the review's view model, which the next statement dereferences. The review keeps the
    // API from its own constructor; the wizard's is not handed on.
    review->initViewModel(viewModel->swpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

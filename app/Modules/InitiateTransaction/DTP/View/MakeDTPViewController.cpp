/*
 * Hosts the DTP wizard: it supplies the three pages, opens the flow over them and pushes the
 * review from popUpConditon. The view model holds the request being built, and the review works on
 * a copy, so changes made there do not alter the wizard's plan. The exception is a saved id, which
 * comes back through savedTransactionIdTaken.
 */
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPReviewViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeDTPViewController::MakeDTPViewController()
    : API(std::make_shared<DTPDataController>())
{
}

MakeDTPViewController::~MakeDTPViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeDTPViewController::initViewModel(std::optional<DTPRequestModel> model)
{
    viewModel = std::make_shared<MakeDTPViewModel>(std::move(model));
}

void MakeDTPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt);
    // The pages are handed to the view model before openFlow receives it, so the flow opens with
    // its pages in place.
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeDTPViewController::viewControllers()
{
    viewModel->setPages(instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<DTPTargetSchemeViewController>(AppStoryboard::dtpStory));
}

void MakeDTPViewController::popUpConditon()
{
    auto review = instantiate<DTPReviewViewController>(AppStoryboard::dtpStory);
    // If the storyboard gives no review, or there is no view model, nothing is pushed.
    if (!review || !viewModel)
        return;
    // This call creates the review's view model, so it must precede the next line, which
    // dereferences it, and the push, since the review binds its buttons on loading.
    review->initViewModel(viewModel->dtpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

/*
 * Sets up the flex-index wizard on the shared page host: four storyboard pages go to the view
 * model, the host opens the flow with it, and a review screen is pushed at the end. The view model
 * holds the request that the review starts from. It and API are both public, so an opener can put
 * its own in place until viewDidLoad hands them to the host.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeFlexIndexViewController::MakeFlexIndexViewController()
    : API(std::make_shared<FlexIndexDataController>())
{
}

MakeFlexIndexViewController::~MakeFlexIndexViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeFlexIndexViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeFlexIndexViewModel>(std::nullopt);
    // Needs the view model, which viewControllers uses without a check of its own, and comes
    // before openFlow so that the flow opens with its pages in place.
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeFlexIndexViewController::viewControllers()
{
    viewModel->setPages(instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory),
        instantiate<FlexIndexTargetViewController>(AppStoryboard::flexIndex),
        instantiate<FlexIndexInvestmentViewController>(AppStoryboard::flexIndex));
}

void MakeFlexIndexViewController::popUpConditon()
{
    auto review = instantiate<FlexIndexReviewViewController>(AppStoryboard::flexIndex);
    if (!review || !viewModel)
        return;
    // Has to come before the callback is set, since that statement goes through review->viewModel.
    review->initViewModel(viewModel->flexIndexRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

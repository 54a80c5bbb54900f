/*
 * Runs the wizard that builds an STP or flex STP page by page and then pushes its review. The view
 * model holds the request and is given the pages, which `viewControllers` makes and links before
 * the flow is opened. The target page is the source of the limits and change flag that the
 * transfer page asks for. An id saved in the review finds its way back to the wizard through a
 * callback.
 */
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeSTPViewController::MakeSTPViewController()
    : API(std::make_shared<STPDataController>())
{
}

MakeSTPViewController::~MakeSTPViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSTPViewController::initViewModel(std::optional<STPRequestModel> model)
{
    viewModel = std::make_shared<MakeSTPViewModel>(model);
    // The title is chosen from this copy of the type at each appearance, so it has to be set
    // together with the view model.
    transactionType = model ? model->transactionType : TransactType::stp;
}

void MakeSTPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    // Both calls below dereference the view model, so it must exist from here on.
    if (!viewModel)
        viewModel = std::make_shared<MakeSTPViewModel>(std::nullopt);
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeSTPViewController::viewWillAppear(bool animated)
{
    WizardPageHost::viewWillAppear(animated);
    headerLabel->setText(transactionType == TransactType::flexSTP ? "Make Flex STP" : "Make STP");
}

void MakeSTPViewController::viewControllers()
{
    auto target = instantiate<STPTargetSchemeViewController>(AppStoryboard::stpStory);
    auto transfer = instantiate<STPTransferOptionViewController>(AppStoryboard::stpStory);
    if (transfer) {
        // The closures live in the transfer page and hold the target page weakly, so they do not
        // keep it alive. The limits are fetched when asked for, not copied now, since the target
        // can still change.
        std::weak_ptr<STPTargetSchemeViewController> targetPage = target;
        transfer->targetLimits = [targetPage]() -> std::optional<STPSchemeValidationModel> {
            auto page = targetPage.lock();
            return page ? page->schemeLimits() : std::nullopt;
        };
        // Asking also clears the flag in the target page, so one pick is reported once. If that
        // page is gone, the answer is true, as if the target had changed.
        transfer->targetSchemeTaken = [targetPage] {
            auto page = targetPage.lock();
            return !page || page->takeSchemeChange();
        };
    }
    viewModel->setPages(instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory), target, transfer);
}

void MakeSTPViewController::popUpConditon()
{
    auto review = instantiate<STPReviewViewController>(AppStoryboard::stpStory);
    if (!review || !viewModel)
        return;
    // This comes first because the next step sets a callback on the view model that it makes.
    review->initViewModel(viewModel->stpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

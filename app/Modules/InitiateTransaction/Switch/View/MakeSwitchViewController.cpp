#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"

#include "app/Helper/NavApplicableDay.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SwitchReviewViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeSwitchViewController::MakeSwitchViewController()
    : API(std::make_shared<SwitchDataController>())
{
}

MakeSwitchViewController::~MakeSwitchViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSwitchViewController::initViewModel(std::optional<SwitchModel> model)
{
    viewModel = std::make_shared<MakeSwitchViewModel>(std::move(model));
}

void MakeSwitchViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSwitchViewModel>(std::nullopt);
    viewControllers();
    openFlow(*viewModel, API);
}

void MakeSwitchViewController::viewControllers()
{
    targetPage_ = instantiate<TargetSchemeViewController>(AppStoryboard::switchStory);
    auto amount = instantiate<SelectAmountViewController>(AppStoryboard::switchStory);
    if (amount) {
        std::weak_ptr<TargetSchemeViewController> target = targetPage_;
        amount->targetLimits = [target]() -> std::optional<SchemeValidationModel> {
            auto page = target.lock();
            return page && page->viewModel ? page->viewModel->schemeValidationModel() : std::nullopt;
        };
    }
    viewModel->setPages(instantiate<DistributorOptionViewController>(AppStoryboard::switchStory),
        instantiate<SourceSchemeViewController>(AppStoryboard::switchStory), targetPage_, amount);
}

void MakeSwitchViewController::popUpConditon()
{
    // The target's type decides: a liquid target's NAV applies the same day at any hour.
    auto notice = cutOffNotice(TransactType::switchTrans,
        targetPage_ && targetPage_->viewModel && targetPage_->viewModel->isLiquidScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakeSwitchViewController::summaryView()
{
    auto review = instantiate<SwitchReviewViewController>(AppStoryboard::switchStory);
    if (!review)
        return;
    review->viewModel = std::make_shared<SwitchReviewViewModel>(viewModel ? std::optional(viewModel->switchRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    review->viewModel->savedTransactionIdTaken = takingSavedId(viewModel);
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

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
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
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
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeSwitchViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->switchRequestModel.distributorModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeSwitchViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeSwitchViewController::nextViewController()
{
    if (!viewModel || !viewModel->orderedViewControllers)
        return nullptr;
    auto const& request = viewModel->switchRequestModel;
    auto const& source = request.sourceSchemeModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    // Only a switch the distributor page marked "N" is direct; no answer counts as through one.
    bool isDistributor = !(request.distributorModel && request.distributorModel->euinOpted == std::optional<std::string>("N"));
    auto page = viewModel->currentVC();
    if (auto sourcePage = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        sourcePage->delegate = self;
        sourcePage->transactionType = transactionType;
        sourcePage->isDistributor = isDistributor;
        if (!sourcePage->viewModel)
            sourcePage->initViewModel(source);
    } else if (auto target = std::dynamic_pointer_cast<TargetSchemeViewController>(page)) {
        target->delegate = self;
        target->transactionType = transactionType;
        target->isDistributor = isDistributor;
        target->initViewModel(request.targetSchemeModel);
        target->viewModel->folio = source ? source->folioNumber : std::nullopt;
    } else if (auto amount = std::dynamic_pointer_cast<SelectAmountViewController>(page)) {
        amount->delegate = self;
        amount->transactionType = transactionType;
        amount->initViewModel(request.selectAmountModel);
        auto& model = *amount->viewModel;
        if (auto targetPage = std::dynamic_pointer_cast<TargetSchemeViewController>(viewModel->previousVC()))
            model.targetSchemeValidation = targetPage->viewModel ? targetPage->viewModel->schemeValidationModel : std::nullopt;
        model.folio = source ? source->folioNumber : std::nullopt;
        model.schemeValue = source ? std::optional<SchemeValueModel>(source->schemeValue) : std::nullopt;
        model.sourceSchemeCode = source ? source->schemeCode : std::nullopt;
    }
    return page;
}

void MakeSwitchViewController::popUpConditon()
{
    // The target's type decides: a liquid target's NAV applies the same day at any hour.
    auto notice = cutOffNotice(TransactType::switchTrans,
        viewModel && viewModel->isLiquidTargetScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakeSwitchViewController::okButtonClicked()
{
    summaryView();
}

void MakeSwitchViewController::summaryView()
{
    auto review = instantiate<SwitchReviewViewController>(AppStoryboard::switchStory);
    if (!review)
        return;
    review->viewModel = std::make_shared<SwitchReviewViewModel>(viewModel ? std::optional(viewModel->switchRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeSwitchViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->switchRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

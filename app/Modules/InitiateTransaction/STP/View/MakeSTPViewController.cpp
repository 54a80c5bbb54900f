#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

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
    transactionType = model ? model->transactionType : TransactType::stp;
}

void MakeSTPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSTPViewModel>(std::nullopt);
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeSTPViewController::viewWillAppear(bool animated)
{
    WizardPageHost::viewWillAppear(animated);
    if (headerLabel)
        headerLabel->setText(transactionType == TransactType::flexSTP ? "Make Flex STP" : "Make STP");
}

void MakeSTPViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->stpRequestModel.distributorModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeSTPViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeSTPViewController::nextViewController()
{
    if (!viewModel || !viewModel->orderedViewControllers)
        return nullptr;
    auto const& request = viewModel->stpRequestModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    bool isDistributor = isThroughDistributor(request.distributorModel);
    auto page = viewModel->currentVC();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        prepareSourcePage(*source, transactionType, isDistributor, request.sourceSchemeModel);
    } else if (auto target = std::dynamic_pointer_cast<STPTargetSchemeViewController>(page)) {
        target->delegate = self;
        target->transactionType = transactionType;
        target->isDistributor = isDistributor;
        target->folioNumber = request.sourceSchemeModel ? request.sourceSchemeModel->folioNumber : std::nullopt;
        if (!target->viewModel)
            target->viewModel = std::make_shared<STPTargetSchemeViewModel>(request.targetSchemeModel);
    } else if (auto transfer = std::dynamic_pointer_cast<STPTransferOptionViewController>(page)) {
        transfer->delegate = self;
        auto targetPage = std::dynamic_pointer_cast<STPTargetSchemeViewController>(viewModel->previousVC());
        if (targetPage) {
            transfer->targetSchemeChanged = targetPage->isTargetSchemeChanged;
            targetPage->isTargetSchemeChanged = false;
        } else {
            transfer->targetSchemeChanged = true;
        }
        if (!transfer->transferOptionViewModel)
            transfer->initViewModel(request.transferOptionModel, request.transactionType);
        transfer->transferOptionViewModel->schemeValidationModel
            = targetPage && targetPage->viewModel ? targetPage->viewModel->schemeValidationModel : std::nullopt;
    }
    return page;
}

void MakeSTPViewController::popUpConditon()
{
    auto review = instantiate<STPReviewViewController>(AppStoryboard::stpStory);
    if (!review || !viewModel)
        return;
    review->initViewModel(viewModel->stpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeSTPViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->stpRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

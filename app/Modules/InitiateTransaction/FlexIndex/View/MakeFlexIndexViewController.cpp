#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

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
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeFlexIndexViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->flexIndexRequestModel.distributorModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeFlexIndexViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeFlexIndexViewController::nextViewController()
{
    if (!viewModel)
        return nullptr;
    auto page = viewModel->currentVC();
    auto const& request = viewModel->flexIndexRequestModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    bool isDistributor = !(request.distributorModel && request.distributorModel->euinOpted == std::optional<std::string>("N"));
    auto const& source = request.sourceSchemeModel;
    if (auto sourcePage = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        sourcePage->delegate = self;
        sourcePage->transactionType = transactionType;
        sourcePage->isDistributor = isDistributor;
        if (!sourcePage->viewModel)
            sourcePage->initViewModel(source);
    } else if (auto target = std::dynamic_pointer_cast<FlexIndexTargetViewController>(page)) {
        target->delegate = self;
        target->transactionType = transactionType;
        target->isDistributor = isDistributor;
        target->folioNumber = source ? source->folioNumber : std::nullopt;
        if (!target->viewModel)
            target->initViewModel(request.purchaseSchemeModel);
        target->viewModel->sourceSchemeCode = source ? source->schemeCode : std::nullopt;
    } else if (auto investment = std::dynamic_pointer_cast<FlexIndexInvestmentViewController>(page)) {
        investment->delegate = self;
        if (!investment->viewModel)
            investment->viewModel = std::make_shared<FlexIndexInvestmentViewModel>(request.flexIndexInvestmentModel);
    }
    return page;
}

void MakeFlexIndexViewController::popUpConditon()
{
    auto review = instantiate<FlexIndexReviewViewController>(AppStoryboard::flexIndex);
    if (!review || !viewModel)
        return;
    review->initViewModel(viewModel->flexIndexRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeFlexIndexViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->flexIndexRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

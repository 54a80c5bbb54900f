#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/NavApplicableDay.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseReviewViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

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
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakePurchaseViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->requestModel.distributorModel);
        distributor->folioNumber = viewModel->requestModel.folioId;
        distributor->isSavedTransaction = isSavedTransaction;
    }
    WizardPageHost::initializePageViewController(first);
}

void MakePurchaseViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakePurchaseViewController::nextViewController()
{
    if (!viewModel)
        return nullptr;
    auto page = viewModel->currentVC();
    if (auto scheme = std::dynamic_pointer_cast<PurchaseSchemeViewController>(page)) {
        auto const& request = viewModel->requestModel;
        scheme->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        scheme->transactionType = transactionType;
        scheme->folioNumber = request.folioId;
        scheme->isDistributor = !(request.distributorModel && request.distributorModel->euinOpted == std::optional<std::string>("N"));
        if (!scheme->viewModel)
            scheme->viewModel = std::make_shared<PurchaseSchemeViewModel>(request.purchaseSchemeModel);
    }
    return page;
}

void MakePurchaseViewController::popUpConditon()
{
    auto notice = cutOffNotice(TransactType::purchase,
        viewModel && viewModel->isLiquidTargetScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakePurchaseViewController::okButtonClicked()
{
    summaryView();
}

void MakePurchaseViewController::summaryView()
{
    auto review = instantiate<PurchaseReviewViewController>(AppStoryboard::purchase);
    if (!review || !viewModel)
        return;
    review->viewModel = std::make_shared<PurchaseReviewViewModel>(viewModel->requestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakePurchaseViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->requestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

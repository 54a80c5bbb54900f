#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"

#include "app/AppDelegate.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

FolioCreationPageViewController::FolioCreationPageViewController() = default;

FolioCreationPageViewController::~FolioCreationPageViewController()
{
    disposeBag = rx::DisposeBag();
}

void FolioCreationPageViewController::updateData(std::optional<CreateFolioModel> modelObj,
    std::optional<InvestorProfileModel> investorProfile, bool isMinor)
{
    viewModel = std::make_shared<FolioCreationPageViewModel>(
        modelObj ? *modelObj : CreateFolioModel::fromDict(Dict::object()), std::move(investorProfile), isMinor);
}

void FolioCreationPageViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!API)
        API = std::make_shared<FolioUpdateDataController>();
    if (!viewModel)
        updateData(std::nullopt, std::nullopt, false);
    if (!viewModel->orderedViewControllers)
        viewModel->viewControllers();
    if (saveButton)
        saveButton->setHidden(isFirstTimeLogin);
    if (homeButton)
        homeButton->setHidden(isFirstTimeLogin);
    if (logoutButton)
        logoutButton->setHidden(!isFirstTimeLogin);
    if (nameLabel)
        nameLabel->setAttributedText(viewModel->getAttributtedNameWithPan());
    managePreviousAndNextBtn();

    auto first = pageAt(0);
    if (auto income = std::dynamic_pointer_cast<IncomeDetailsViewController>(first)) {
        income->incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(viewModel->createFolioModel.incomeDetailsModel);
        income->taxStatusFilter = viewModel->isMinor ? "MINOR" : "ADULT";
        income->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    }
    initializePageViewController(first);
    // The name and the step counter stand between the header and the pages.
    if (pageViewController && titleView) {
        auto frame = pageViewController->view()->frame();
        double below = titleView->frame().height();
        pageViewController->view()->setFrame({ frame.origin.x, frame.origin.y + below, frame.width(), frame.height() - below });
    }
    showSteps();

    auto tap = [this](ui::Button* button, void (FolioCreationPageViewController::*action)()) {
        if (button)
            button->rx().tap().subscribe([this, action](rx::Unit) { (this->*action)(); }).disposed(disposeBag);
    };
    tap(nextButton, &FolioCreationPageViewController::nextAction);
    tap(saveButton, &FolioCreationPageViewController::saveAction);
    tap(previousButton, &FolioCreationPageViewController::previousAction);
    tap(logoutButton, &FolioCreationPageViewController::logoutAction);
}

void FolioCreationPageViewController::viewDidAppear(bool animated)
{
    WizardPageHost::viewDidAppear(animated);
    if (auto* appDelegate = AppDelegate::shared())
        appDelegate->hideFabIcon();
}

std::shared_ptr<ui::ViewController> FolioCreationPageViewController::pageAt(int index) const
{
    if (!viewModel || !viewModel->orderedViewControllers || index < 0
        || static_cast<size_t>(index) >= viewModel->orderedViewControllers->size())
        return nullptr;
    return (*viewModel->orderedViewControllers)[static_cast<size_t>(index)];
}

void FolioCreationPageViewController::showSteps()
{
    if (stepsLabel && viewModel)
        stepsLabel->setAttributedText(viewModel->getAttributtedString(currentIndex));
}

void FolioCreationPageViewController::managePreviousAndNextBtn()
{
    int pages = viewModel && viewModel->orderedViewControllers ? static_cast<int>(viewModel->orderedViewControllers->size()) : 0;
    applyPreviousEnabled(currentIndex != 0);
    isReviewFolio = currentIndex == pages - 1;
    if (!nextButton)
        return;
    nextButton->setTitle(currentIndex == 0 ? "Proceed" : isReviewFolio ? "Review" : "Next  >", ui::ControlState::Normal);
}

void FolioCreationPageViewController::nextAction()
{
    if (!viewModel)
        return;
    viewModel->updateCreateFolioModel(currentIndex);
    saveFolio(false);
}

void FolioCreationPageViewController::saveAction()
{
    if (!viewModel)
        return;
    viewModel->updateCreateFolioModel(currentIndex);
    saveFolio(true);
}

void FolioCreationPageViewController::saveFolio(bool isSavedFolio)
{
    services::ProgressHUD::show();
    subscribeOverlaid<StatusReply>(
        viewModel->saveFolio(currentIndex + 2, *API),
        [this, isSavedFolio](StatusReply const& reply) {
            if (!reply.success) {
                showToastMessage(reply.message);
                return;
            }
            if (isSavedFolio)
                return;
            if (isReviewFolio) {
                popUpConditon();
                return;
            }
            ++currentIndex;
            showSteps();
            managePreviousAndNextBtn();
            showPage(nextViewController(), ui::PageViewControllerNavigationDirection::Forward);
        },
        [this](std::string const& error) { showToastMessage(error); })
        .disposed(disposeBag);
}

std::shared_ptr<ui::ViewController> FolioCreationPageViewController::nextViewController()
{
    auto page = pageAt(currentIndex);
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    auto const& folio = viewModel->createFolioModel;
    if (auto fatca = std::dynamic_pointer_cast<FatcaDetailViewController>(page)) {
        fatca->delegate = self;
        if (!fatca->fatcaDetailViewModel)
            fatca->fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(folio.fatcaDetailsModel);
    } else if (auto tax = std::dynamic_pointer_cast<TaxResidencyViewController>(page)) {
        tax->delegate = self;
        tax->taxStatusCode = viewModel->taxStatusCode();
        if (!tax->taxResidencyViewModel)
            tax->taxResidencyViewModel = std::make_shared<TaxResidencyViewModel>(folio.addTaxResidencyModels.value_or(std::vector<AddTaxResidencyModel> {}));
    } else if (auto nominee = std::dynamic_pointer_cast<NomineeViewController>(page)) {
        nominee->delegate = self;
        if (!nominee->nomineeViewModel)
            nominee->nomineeViewModel = std::make_shared<NomineeViewModel>(folio.nomineeDetailsModel);
    } else if (auto bank = std::dynamic_pointer_cast<BankDetailsViewController>(page)) {
        bank->delegate = self;
        bank->taxStatusCode = viewModel->taxStatusCode();
        if (!bank->bankDetailsVM)
            bank->updateModel(folio.bankDetailsModel, folio.folioId);
        // The first save may have brought the id after the page was prepared: uploads need it.
        bank->folioId = folio.folioId;
    }
    return page;
}

void FolioCreationPageViewController::previousAction()
{
    if (currentIndex == 0)
        return;
    --currentIndex;
    showSteps();
    managePreviousAndNextBtn();
    showPage(pageAt(currentIndex), ui::PageViewControllerNavigationDirection::Reverse);
}

void FolioCreationPageViewController::cancelAction()
{
    cancelTapped(cancelFolioMessage);
}

void FolioCreationPageViewController::logoutAction()
{
    logout();
}

void FolioCreationPageViewController::popUpConditon()
{
    summaryView();
}

void FolioCreationPageViewController::summaryView()
{
    auto review = instantiate<ReviewFolioViewController>(AppStoryboard::folio);
    if (!review || !viewModel)
        return;
    review->isFirstTimeLogin = isFirstTimeLogin;
    review->viewModel = std::make_shared<ReviewFolioViewModel>(viewModel->createFolioModel);
    review->viewModel->isMinor = viewModel->isMinor;
    review->viewModel->panNumber = viewModel->panNumber();
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

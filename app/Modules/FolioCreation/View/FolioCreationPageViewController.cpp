/*
 * Runs the folio wizard by turning button taps into streams for the view model and by showing the
 * name, step and folio number that come back from it. `updateData` has to run before the view
 * loads for a saved folio or a minor to be used; otherwise loading starts a new adult folio.
 * Loading then makes the pages, starts the view model, places the page container and binds the
 * streams, in that order. The submission record of the view model is read by Cancel and handed on
 * to the review.
 */
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/FormAction.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/FolioCancel.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

FolioCreationPageViewController::FolioCreationPageViewController() = default;

FolioCreationPageViewController::~FolioCreationPageViewController()
{
    // The bag is inherited, so it would outlive this class's own members. Emptying it here ends
    // the subscriptions, whose handlers capture a plain `this`, while the view model and the tap
    // subjects still exist.
    disposeBag = rx::DisposeBag();
}

void FolioCreationPageViewController::updateData(std::optional<CreateFolioModel> modelObj,
    std::optional<InvestorProfileModel> investorProfile, bool isMinor)
{
    // With no folio given, the model is parsed from an empty dictionary. Each call makes a new
    // view model, so pages set on an earlier one are not carried over.
    viewModel = std::make_shared<FolioCreationPageViewModel>(
        modelObj ? *modelObj : CreateFolioModel::fromDict(Dict::object()), std::move(investorProfile), isMinor);
}

void FolioCreationPageViewController::viewControllers()
{
    auto income = instantiate<IncomeDetailsViewController>(AppStoryboard::folio);
    // Set before the page's view loads, because the income page requests its tax statuses with
    // this filter in its own `viewDidLoad`.
    if (income)
        income->taxStatusFilter = viewModel->isMinor ? "MINOR" : "ADULT";
    viewModel->setPages(income, instantiate<FatcaDetailViewController>(AppStoryboard::folio),
        instantiate<TaxResidencyViewController>(AppStoryboard::folio), instantiate<NomineeViewController>(AppStoryboard::folio),
        instantiate<BankDetailsViewController>(AppStoryboard::folio));
}

void FolioCreationPageViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!API)
        API = std::make_shared<FolioUpdateDataController>();
    // Has to come before the pages are made, since `viewControllers` reads `isMinor` from the view
    // model.
    if (!viewModel)
        updateData(std::nullopt, std::nullopt, false);
    if (!viewModel->orderedViewControllers)
        viewControllers();
    homeButton->setHidden(isFirstTimeLogin);
    logoutButton->setHidden(!isFirstTimeLogin);
    // Cancel's check is given only the submission record, so the mode is noted there for the
    // wording of a failed save.
    viewModel->submission->firstFolio = isFirstTimeLogin;
    nameLabel->setAttributedText(viewModel->getAttributtedNameWithPan());

    viewModel->start();
    initializePageViewController(viewModel->currentVC());
    // The name and the step counter stand between the header and the pages.
    if (pageViewController) {
        // The container moves down by the title's height and shrinks by the same amount, so its
        // bottom edge stays put. With a frame at y 100, 600 high, and a title 80 high, it becomes
        // y 180 and 520 high, still ending at 700.
        auto frame = pageViewController->view()->frame();
        double below = titleView->frame().height();
        pageViewController->view()->setFrame({ frame.origin.x, frame.origin.y + below, frame.width(), frame.height() - below });
    }
    // A first folio is not saved midway: the bar keeps Previous and Next alone.
    if (isFirstTimeLogin)
        closeSaveRow();
    // A publish subject keeps no past events, so the streams are handed over before the buttons
    // that feed them are wired below.
    viewModel->bind({ .currentIndex = rx::Variable<int>(0),
                        .nextTaps = nextTaps_.asObservable(),
                        .previousTaps = previousTaps_.asObservable(),
                        .saveTaps = saveTaps_.asObservable() },
        API);
    bindWizard(*viewModel);
    viewModel->existingFolio()
        .subscribe([this](std::string const& folio) { showFirstInvestment(*this, folio); })
        .disposed(disposeBag);
    // The observable of a variable starts with its current value, so the step counter is filled at
    // once and not just after the first move.
    viewModel->currentIndex.asObservable()
        .subscribe([this](int index) {
            stepsLabel->setAttributedText(viewModel->getAttributtedString(index));
        })
        .disposed(disposeBag);

    // A missing button is skipped and loses only its own action.
    auto tap = [this](ui::Button* button, void (FolioCreationPageViewController::*action)()) {
        if (button)
            button->rx().tap().subscribe([this, action](rx::Unit) { (this->*action)(); }).disposed(disposeBag);
    };
    tap(nextButton, &FolioCreationPageViewController::nextAction);
    tap(saveButton, &FolioCreationPageViewController::saveAction);
    tap(previousButton, &FolioCreationPageViewController::previousAction);
    tap(logoutButton, &FolioCreationPageViewController::logoutAction);
}

void FolioCreationPageViewController::nextAction()
{
    // Ending the edit first lets a page store the field still being edited, as the income page
    // does when editing ends. A false result drops the tap, so nothing is saved.
    if (endEditingForAction(*view(), *nextButton))
        nextTaps_.onNext(rx::Unit {});
}

void FolioCreationPageViewController::saveAction()
{
    if (endEditingForAction(*view(), *saveButton))
        saveTaps_.onNext(rx::Unit {});
}

void FolioCreationPageViewController::previousAction()
{
    previousTaps_.onNext(rx::Unit {});
}

void FolioCreationPageViewController::cancelAction()
{
    if (!viewModel)
        return;
    // The request is built inside the lambda, so the check sends the draft as it stands when it
    // runs, and nothing is built when no check is needed. Keeping the subscription in the bag
    // stops a late reply from reaching a destroyed wizard.
    cancelFolioCreation(*this, *viewModel->submission, [this] { return API->saveFolio(viewModel->requestDict()); },
        [this] { cancelTapped(cancelFolioMessage); })
        .disposed(disposeBag);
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
    review->API = API;
    // The review's view model is built from the folio alone, so the minor flag, the PAN and the
    // submission record are set separately, all before the push.
    review->viewModel = std::make_shared<ReviewFolioViewModel>(viewModel->createFolioModel);
    review->viewModel->isMinor = viewModel->isMinor;
    review->viewModel->panNumber = viewModel->panNumber();
    review->viewModel->submission = viewModel->submission;
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

/*
 * Shows the collected folio as five summary rows and lets the investor save, submit, go back, log
 * out or cancel. dataBinding feeds the button taps and the API into the view model and listens to
 * its save and submit replies, which end in a toast, an alert or the first-investment screen.
 * reviewCell builds a row both for display and for measuring, so height and content come from the
 * same configuration. The wizard must set the view model and `isFirstTimeLogin` before the view
 * loads, because the layout and the bindings are made once, in viewDidLoad.
 */
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FolioCreation/DataController/FolioUpdateDataController.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewBankDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewIncomeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewNomineeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewPEPandFATCATableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewTaxReidencyTableViewCell.h"
#include "app/Modules/FolioCreation/View/FolioCancel.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Shell/CancelAction.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

#include <cmath>

namespace plenwick {

namespace {

template<class Cell>
void registerNib(ui::TableView& table, char const* identifier)
{
    // The identifier serves as both reuse identifier and nib name, so it must match the one
    // reviewCell dequeues with.
    table.registerCell(identifier, [identifier] { return ui::Nib::load<Cell>(identifier); });
}

}

ReviewFolioViewController::ReviewFolioViewController() = default;

// Members are destroyed in reverse order of declaration, so the view model pointer would go before
// the bag. Emptying the bag here ends the subscriptions while both are still alive.
ReviewFolioViewController::~ReviewFolioViewController()
{
    // The bindings capture this screen and its view model.
    disposeBag = rx::DisposeBag();
}

void ReviewFolioViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Needed before dataBinding, which hands it to the view model; one given earlier is kept.
    if (!API)
        API = std::make_shared<FolioUpdateDataController>();
    registerNib<ReviewIncomeDetailTableViewCell>(*tableView, "ReviewIncomeDetailTableViewCell");
    registerNib<ReviewPEPandFATCATableViewCell>(*tableView, "ReviewPEPandFATCATableViewCell");
    registerNib<ReviewTaxReidencyTableViewCell>(*tableView, "ReviewTaxReidencyTableViewCell");
    registerNib<ReviewNomineeDetailTableViewCell>(*tableView, "ReviewNomineeDetailTableViewCell");
    registerNib<ReviewBankDetailTableViewCell>(*tableView, "ReviewBankDetailTableViewCell");
    setUpReviewTable(*this, tableView);
    saveView->setHidden(isFirstTimeLogin);
    logoutButton->setHidden(!isFirstTimeLogin);
    if (isFirstTimeLogin)
        placeLogoutBesideSubmit();
    dataBinding();
}

void ReviewFolioViewController::placeLogoutBesideSubmit()
{
    auto* bar = submitButton ? submitButton->superview() : nullptr;
    // The frames below are relative to the bar, so the move makes sense only if both buttons lie
    // directly in it.
    if (!bar || logoutButton->superview() != bar)
        return;
    // Save's row is empty after a first sign-in: the bar keeps only its action row, Logout on the
    // left and Submit on the right, so that Logout neither stands over Submit nor over the rows.
    auto barFrame = bar->frame();
    auto row = submitButton->frame();
    // The height above Submit's row moves from the bar to the table. With the bar at y 600 and 120
    // high, and Submit at y 50 in it, lift is 50: the bar goes to y 650 with height 70, its bottom
    // edge stays at 720, and the table grows by 50.
    double lift = row.minY();
    bar->setFrame({ barFrame.minX(), barFrame.minY() + lift, barFrame.width(), barFrame.height() - lift });
    auto table = tableView->frame();
    tableView->setFrame({ table.minX(), table.minY(), table.width(), table.height() + lift });
    // Submit takes the rest after rounding down, so no gap is left: a width of 375 gives Logout
    // 187 and Submit 188.
    double half = std::floor(barFrame.width() / 2);
    logoutButton->setFrame({ 0, 0, half, row.height() });
    submitButton->setFrame({ half, 0, barFrame.width() - half, row.height() });
}

void ReviewFolioViewController::dataBinding()
{
    if (!viewModel)
        return;
    auto taps = [](ui::Button* button) {
        // A missing button becomes a stream that never emits, so the view model can be bound in
        // the same way without it.
        return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
    };
    viewModel->bind({ taps(submitButton), taps(saveButton) }, API);
    viewModel->saveObserverable
        ->subscribe([this](StatusReply const& reply) {
            // The folio exists already (a submission whose answer was lost made it): on to it.
            if (reply.success && viewModel->requestModel.folioNumber) {
                openFirstInvestment();
                return;
            }
            // An ordinary save ends here, whether it succeeded or failed, and the investor stays
            // on the review.
            showToastMessage(reply.message);
        })
        .disposed(disposeBag);
    viewModel->submitObserverable
        ->subscribe([this](StatusReply const& reply) {
            if (!reply.success) {
                showSubmissionFailure(reply.message);
                return;
            }
            openFirstInvestment();
        })
        .disposed(disposeBag);
    overlayWhileBusy(*viewModel->inProgress).disposed(disposeBag);
    // Both buttons depend on both flags, so a running save also holds back Submit and a running
    // submission holds back Save. The overlay follows `inProgress` alone, so `saving` by itself
    // does not bring it up.
    disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress, *viewModel->saving }).disposed(disposeBag);
}

void ReviewFolioViewController::openFirstInvestment()
{
    // The view model is used unchecked: the callers are subscriptions that dataBinding makes only
    // after finding it set.
    showFirstInvestment(*this, viewModel->requestModel.folioNumber);
}

void ReviewFolioViewController::showSubmissionFailure(std::string const& message)
{
    // The message alone decides here: a known failure is shown as it came, an unknown outcome gets
    // the text that asks for a second submission.
    if (!isApprovalOutcomeUnknown(message)) {
        showToastMessage(message);
        return;
    }
    // The investor must read this before going on: an alert, not a toast that fades.
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString(folioSubmissionUnconfirmedMessage),
        ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Cancel, nullptr));
    present(alert, true);
}

int ReviewFolioViewController::numberOfRowsInSection(ui::TableView&, int)
{
    // Must agree with the cases 0 to 4 in reviewCell. A row beyond them would get an empty cell of
    // height 0.
    return 5;
}

std::shared_ptr<ui::TableViewCell> ReviewFolioViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    return std::make_shared<ui::TableViewCell>();
}

namespace {

// A row's cell: dequeued from `table` for the row, or, without a table, loaded on its own from
// its nib (to be measured).
template<class Cell>
std::shared_ptr<Cell> reviewRowCell(ui::TableView* table, char const* identifier, ui::IndexPath indexPath)
{
    return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
}

}

std::shared_ptr<ui::TableViewCell> ReviewFolioViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath)
{
    // Cell cannot be deduced from the arguments, so the calls below must name it through `template
    // operator()`.
    auto make = [&]<class Cell>(char const* identifier) { return reviewRowCell<Cell>(table, identifier, indexPath); };
    // A cell that could not be made stays null through the cast, and the callers turn it into an
    // empty cell or a height of 0.
    auto configured = [](auto cell, auto const& summary) {
        if (cell)
            cell->configureCellFor(summary);
        return std::static_pointer_cast<ui::TableViewCell>(cell);
    };
    // Without a view model the rows are still built, each configured with nullopt in place of a
    // summary.
    auto const* model = viewModel.get();
    switch (indexPath.row) {
    case 0:
        return configured(make.template operator()<ReviewIncomeDetailTableViewCell>("ReviewIncomeDetailTableViewCell"),
            model ? model->incomeDetailCellViewModel() : std::nullopt);
    case 1:
        return configured(make.template operator()<ReviewPEPandFATCATableViewCell>("ReviewPEPandFATCATableViewCell"),
            model ? model->pepAndFatcaCellViewModel() : std::nullopt);
    case 2:
        // Wrapping the summary gives both branches of the choice one type, so a missing view model
        // reaches the cell as nullopt.
        return configured(make.template operator()<ReviewTaxReidencyTableViewCell>("ReviewTaxReidencyTableViewCell"),
            model ? std::optional(model->taxResidencyDetailCellViewModel()) : std::nullopt);
    case 3:
        return configured(make.template operator()<ReviewNomineeDetailTableViewCell>("ReviewNomineeDetailTableViewCell"),
            model ? std::optional(model->nomineeDetailCellViewModel()) : std::nullopt);
    case 4:
        return configured(make.template operator()<ReviewBankDetailTableViewCell>("ReviewBankDetailTableViewCell"),
            model ? model->bankDetailCellViewModel() : std::nullopt);
    default:
        return nullptr;
    }
}

double ReviewFolioViewController::heightForRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    // Passing no table loads a separate cell from the nib, so measuring takes none from the
    // table's reuse pool. Each height query costs one load and one configuration.
    auto cell = reviewCell(nullptr, indexPath);
    return cell ? reviewCellHeight(*cell) : 0;
}

void ReviewFolioViewController::logoutAction()
{
    logout();
}

void ReviewFolioViewController::previousTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void ReviewFolioViewController::cancelTaped()
{
    // Without a view model there is no submission to look into, so the question comes at once.
    if (!viewModel) {
        askToCancel();
        return;
    }
    auto weak = weakSelfAs<ReviewFolioViewController>();
    // Gets the submission state, a way to save the folio and the question to fall back on. The bag
    // holds the subscription, so it ends with the screen.
    cancelFolioCreation(*this, *viewModel->submission, [this] { return API->saveFolio(viewModel->saveDict()); },
        [weak] {
            if (auto self = weak.lock())
                self->askToCancel();
        })
        .disposed(disposeBag);
}

void ReviewFolioViewController::askToCancel()
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString(cancelFolioMessage), ui::AlertControllerStyle::Alert);
    // The alert's action may outlive the screen, so it holds the screen weakly.
    auto weak = weakSelfAs<ReviewFolioViewController>();
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [weak](ui::AlertAction&) {
            if (auto self = weak.lock())
                self->cancel();
        }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel, nullptr));
    present(alert, true);
}

void ReviewFolioViewController::cancel()
{
    // After a first sign-in the wizard lies on the sign-in stack: leaveFlow installs the tabs then.
    leaveFlow(*this);
}

}

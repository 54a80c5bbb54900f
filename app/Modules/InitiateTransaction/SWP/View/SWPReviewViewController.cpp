/*
 * Shows an SWP for a last check in a three-row table and lets the user save or submit it. Saving
 * is bound once, in dataBinding, as a stream from the button's tap through the view model.
 * Submitting runs step by step: the terms pop-up, then the approval request, then the success
 * screen. Both paths share the view model, whose progress signals disable the two buttons.
 */
#include "app/Modules/InitiateTransaction/SWP/View/SWPReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPReviewViewModel.h"
#include "app/Shell/CancelAction.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

namespace {

// Each name serves both as the table's reuse identifier and as the nib to load, so it must match
// the nib.
constexpr char const* sourceCell = "ReviewSourceTableViewCell";
constexpr char const* bankCell = "ReviewBankTableViewCell";
constexpr char const* transferCell = "ReviewTransferOptionTableViewCell";

}

SWPReviewViewController::SWPReviewViewController()
    : API(std::make_shared<SWPDataController>())
{
}

SWPReviewViewController::~SWPReviewViewController() = default;

void SWPReviewViewController::initViewModel(std::optional<SWPRequestModel> modelObj)
{
    viewModel = std::make_shared<SWPReviewViewModel>(std::move(modelObj));
}

void SWPReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    tableView->registerCell(sourceCell, [] { return ui::Nib::load<ReviewSourceTableViewCell>(sourceCell); });
    tableView->registerCell(bankCell, [] { return ui::Nib::load<ReviewBankTableViewCell>(bankCell); });
    tableView->registerCell(transferCell, [] { return ui::Nib::load<ReviewTransferOptionTableViewCell>(transferCell); });
    setUpReviewTable(*this, tableView);
    dataBinding();
}

void SWPReviewViewController::dataBinding()
{
    // Without a view model nothing is bound, and the rows appear as loaded from their nibs.
    if (!viewModel)
        return;
    // Must run before the lines below, which dereference the view model's save and progress
    // streams. With no save button, a stream that never fires takes the place of its taps.
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // Either signal disables both buttons, so a save and an approval cannot be started over one
    // another from here.
    disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress, viewModel->activity.asObservable() }).disposed(disposeBag);
}

int SWPReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    // Must agree with the cases in reviewCell: 0 the source, 1 the transfer option, 2 the bank.
    return 3;
}

std::shared_ptr<ui::TableViewCell> SWPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // The table needs a cell for every row it asks about, so a row that yields none gets a blank
    // one.
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    return std::make_shared<ui::TableViewCell>();
}

// Serves both display and measuring, so a row's height is worked out from a cell filled with the
// same content as the one shown.
std::shared_ptr<ui::TableViewCell> SWPReviewViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath)
{
    // Without a table, a cell of its own to measure.
    auto make = [&]<class Cell>(char const* identifier) {
        return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
    };
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0: {
        auto cell = make.template operator()<ReviewSourceTableViewCell>(sourceCell);
        if (cell && vm) {
            cell->configureCellFor(vm->sourceSchemeViewModel());
            // Set after configureCellFor, so that this screen's heading is the one that stays.
            cell->sourceSchemeTitle->setText(store::localizedString("Withdrawal Scheme"));
        }
        return cell;
    }
    case 1: {
        auto cell = make.template operator()<ReviewTransferOptionTableViewCell>(transferCell);
        if (cell && vm)
            cell->configureCellFor(vm->transferOptionCellVM());
        return cell;
    }
    case 2: {
        auto cell = make.template operator()<ReviewBankTableViewCell>(bankCell);
        if (cell && vm)
            cell->configureCellFor(vm->bankCellViewModel());
        return cell;
    }
    default:
        break;
    }
    return nullptr;
}

double SWPReviewViewController::heightForRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    // A null table makes reviewCell load a new cell from the nib instead of dequeuing one; that
    // cell is dropped once measured. Row 1, for example, loads and fills a transfer-option cell
    // for each height query.
    auto cell = reviewCell(nullptr, indexPath);
    return cell ? reviewCellHeight(*cell) : 0;
}

void SWPReviewViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void SWPReviewViewController::cancelTaped()
{
    askToLeaveFlow(shared_from_this());
}

void SWPReviewViewController::cancel()
{
    leaveFlow(*this);
}

void SWPReviewViewController::submitTapped()
{
    // Nothing is sent yet: the approval starts in agreeButtonClicked, the callback given to the
    // terms pop-up.
    presentTermsPopUp(*this, weakCall(&SWPReviewViewController::agreeButtonClicked));
}

void SWPReviewViewController::agreeButtonClicked()
{
    initiatTransaction();
}

void SWPReviewViewController::initiatTransaction()
{
    if (!viewModel)
        return;
    // The lambda holds a bare pointer to this screen, so it must not run after the screen is gone.
    // Passing activity lets the overlay and the button disabling set up in dataBinding cover the
    // approval too.
    runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, viewModel->activity, disposeBag);
}

void SWPReviewViewController::successView()
{
    if (!viewModel)
        return;
    // The id is read at this point, after the approval, from the view model's own request rather
    // than from the wizard's.
    pushTransactionSuccess(*this, viewModel->swpRequestModel.transactionId, TransactType::swp, viewModel->swpRequestModel.isFromFavorite);
}

}

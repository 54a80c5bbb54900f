/*
 * Shows the entered plan as rows and starts its save and its registration. `initViewModel` has to
 * run before the view loads, because `dataBinding` does nothing without a view model. Rows come
 * from `reviewCell` both for display and for measuring, so a height is taken from the same content
 * that is shown. Save taps go to the view model together with `API`, while the registration starts
 * in `initiatTransaction` and leads to `successView`.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"

#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/Cell/InvestmentDetailTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

namespace {

// Indexed by row number. An entry is used both to dequeue a cell and to load its nib, so the order
// has to match the cases in `reviewCell`.
constexpr char const* rowIdentifiers[] = { "ReviewDistributorTableViewCell", "ReviewSourceTableViewCell",
    "ReviewTargetTableViewCell", "InvestmentDetailTableViewCell" };

}

FlexIndexReviewViewController::FlexIndexReviewViewController()
    : API(std::make_shared<FlexIndexDataController>())
{
}

FlexIndexReviewViewController::~FlexIndexReviewViewController() = default;

void FlexIndexReviewViewController::initViewModel(std::optional<FlexIndexRequestModel> const& modelObj)
{
    // Replaces an earlier view model, but the bindings are made once, in `viewDidLoad`, and would
    // stay with the old one.
    viewModel = std::make_shared<FlexIndexReviewViewModel>(modelObj);
}

void FlexIndexReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The cell types are registered before the table is set up, since dequeuing depends on them.
    registerCell();
    setUpReviewTable(*this, tableView);
    dataBinding();
}

void FlexIndexReviewViewController::registerCell()
{
    // Covers rows 0 and 1. The identifiers it registers have to agree with the first two entries
    // of `rowIdentifiers`, by which `reviewCell` dequeues.
    registerDistributorAndSourceRows();
    registerRow<ReviewTargetTableViewCell>(rowIdentifiers[2]);
    registerRow<InvestmentDetailTableViewCell>(rowIdentifiers[3]);
}

void FlexIndexReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    // Comes first because the next lines dereference the view model's `saveObserverable` and
    // `inProgress`. A missing Save button becomes a stream without taps.
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // Either kind of work, a save in progress or a tracked request, disables both buttons, so a
    // save and a registration are not started side by side by tapping.
    disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress, viewModel->activity.asObservable() }).disposed(disposeBag);
}

std::shared_ptr<ui::TableViewCell> FlexIndexReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    // The table needs a cell for each row it asks about, so an unknown row gets a plain one.
    return std::make_shared<ui::TableViewCell>();
}

std::shared_ptr<ui::TableViewCell> FlexIndexReviewViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath)
{
    // Without a table, a cell of its own to measure.
    auto make = [&]<class Cell>(char const* identifier) {
        // Measuring loads a separate cell from the nib, which leaves the table's reuse queue
        // alone.
        return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
    };
    // Without a view model the cells are still returned, only not filled.
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0:
        if (auto cell = make.template operator()<ReviewDistributorTableViewCell>(rowIdentifiers[0])) {
            if (vm)
                cell->configureCellFor(vm->distributorViewModel());
            return cell;
        }
        break;
    case 1:
        if (auto cell = make.template operator()<ReviewSourceTableViewCell>(rowIdentifiers[1])) {
            if (vm)
                cell->configureCellFor(vm->sourceSchemeViewModel());
            return cell;
        }
        break;
    case 2:
        if (auto cell = make.template operator()<ReviewTargetTableViewCell>(rowIdentifiers[2])) {
            if (vm)
                cell->configureCellForFlexIndex(vm->schemeCellViewModel());
            return cell;
        }
        break;
    case 3:
        if (auto cell = make.template operator()<InvestmentDetailTableViewCell>(rowIdentifiers[3])) {
            if (vm)
                cell->configureCell(vm->investmentCellViewModel());
            return cell;
        }
        break;
    default:
        break;
    }
    return nullptr;
}

double FlexIndexReviewViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // Hidden rows (a direct purchase's distributor codes) take no place.
    auto cell = reviewCell(nullptr, indexPath);
    // A row outside 0 to 3 has no cell and falls back to the table's estimate. Since each height
    // query builds and fills a cell, `reviewCell` should stay free of effects beyond that cell.
    return cell ? reviewCellHeight(*cell) : table.estimatedRowHeight;
}

void FlexIndexReviewViewController::initiatTransaction()
{
    // The `activity` passed here is the one `dataBinding` watches, so the overlay and the disabled
    // buttons cover the approval too.
    if (viewModel)
        runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, viewModel->activity, disposeBag);
}

void FlexIndexReviewViewController::successView()
{
    if (!viewModel)
        return;
    // The id is read from the view model's request at this moment, not handed over by the
    // callback, so it has to be up to date there before this runs.
    auto const& request = viewModel->flexIndexRequestModel;
    pushTransactionSuccess(*this, request.transactionId, TransactType::flexIndex, request.isFromFavorite);
}

}

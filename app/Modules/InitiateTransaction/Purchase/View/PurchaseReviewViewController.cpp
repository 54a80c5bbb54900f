/*
 * Shows the entered purchase as a table of review cards and passes it on to saving or paying.
 * Loading the view registers the cells, sets up the table and binds the Save button to the view
 * model. One builder, reviewCell, serves both drawing and measuring, so a card's height comes from
 * the same content that is shown. Paying starts with the inherited submitTapped, and the
 * initiatTransaction override opens the payment-mode chooser with the request.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSchemeTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentModeViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeCellViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Nib.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

PurchaseReviewViewController::PurchaseReviewViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

PurchaseReviewViewController::~PurchaseReviewViewController() = default;

void PurchaseReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Comes before the table setup, because reviewCell dequeues the cards by the identifiers
    // registered here.
    registerCell();
    setUpReviewTable(*this, tableView);
    dataBinding();
}

void PurchaseReviewViewController::registerCell()
{
    registerRow<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell");
    registerRow<ReviewSchemeTableViewCell>("ReviewSchemeTableViewCell");
}

void PurchaseReviewViewController::dataBinding()
{
    // Without a view model Save stays unconnected, and reviewCell returns cards that are not
    // filled in.
    if (!viewModel)
        return;
    // A missing Save button is replaced by a stream that never fires, so bind receives an
    // observable either way.
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
    // Both buttons are listed, so a save in progress also holds back proceeding to payment.
    disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress }).disposed(disposeBag);
}

int PurchaseReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    // Must stay in step with reviewCell, which builds rows 0 and 1 and returns null for rows 2 and
    // 3. Those two get a plain cell from cellForRowAt and 0 from heightForRowAt.
    return 4;
}

std::shared_ptr<ui::TableViewCell> PurchaseReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    return std::make_shared<ui::TableViewCell>();
}

std::shared_ptr<ui::TableViewCell> PurchaseReviewViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath)
{
    // Without a table, a cell of its own to measure.
    auto make = [&]<class Cell>(char const* identifier) {
        return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
    };
    // Folds a missing view model into an empty optional, so each branch below has one thing to
    // test before it reads the distributor or the scheme.
    auto const request = viewModel ? std::optional<PurchaseRequestModel>(viewModel->requestModel) : std::nullopt;
    if (indexPath.row == 0) {
        // The cell class appears only in the lambda's return type and cannot be deduced from the
        // argument, hence the explicit call to its template operator.
        auto cell = make.template operator()<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell");
        // Without a distributor the card is still returned, only not configured, so the row keeps
        // its place and height.
        if (cell && request && request->distributorModel)
            cell->configureCellFor(DistributorViewModel { *request->distributorModel });
        return cell;
    }
    if (indexPath.row == 1) {
        auto cell = make.template operator()<ReviewSchemeTableViewCell>("ReviewSchemeTableViewCell");
        // A purchase without a folio passes empty text to the card.
        if (cell && request && request->purchaseSchemeModel)
            cell->configureCellFor(PurchaseSchemeCellViewModel { *request->purchaseSchemeModel, request->folioId.value_or("") });
        return cell;
    }
    return nullptr;
}

double PurchaseReviewViewController::heightForRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    // The two rows after the distributor and the scheme show nothing.
    auto cell = reviewCell(nullptr, indexPath);
    // Measuring passes no table, so asking for a height does not take a cell away from the table's
    // reuse. Each query builds and configures a fresh cell, so configuring one must have no side
    // effects.
    return cell ? reviewCellHeight(*cell) : 0;
}

void PurchaseReviewViewController::proceedToPayAction()
{
    submitTapped();
}

void PurchaseReviewViewController::initiatTransaction()
{
    auto chooser = instantiate<PaymentModeViewController>(AppStoryboard::purchase);
    if (!chooser || !viewModel)
        return;
    // Set before the push, because the chooser reads its view model in viewDidLoad to fill the
    // list and the amount, and skips the mandate lookup without one.
    chooser->viewModel = PaymentModeViewModel { viewModel->requestModel, false };
    if (auto* navigation = navigationController())
        navigation->pushViewController(chooser, true);
}

}

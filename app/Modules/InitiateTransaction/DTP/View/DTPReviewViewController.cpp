/*
 * Shows a DTP request as three cards and offers to save or approve it. initViewModel has to run
 * before the view loads, because dataBinding does nothing without a view model. Save taps go into
 * the view model's bind, and the resulting stream is shown by bindReviewSave. Approval starts in
 * initiatTransaction and reaches successView through the callback given to runApproval.
 */
#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"

#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPReviewViewModel.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

DTPReviewViewController::DTPReviewViewController()
    : API(std::make_shared<DTPDataController>())
{
}

DTPReviewViewController::~DTPReviewViewController() = default;

void DTPReviewViewController::initViewModel(std::optional<DTPRequestModel> modelObj)
{
    viewModel = std::make_shared<DTPReviewViewModel>(std::move(modelObj));
}

void DTPReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    registerCell();
    setUpReviewTable(*this, tableView);
    dataBinding();
}

void DTPReviewViewController::registerCell()
{
    registerDistributorAndSourceRows();
    registerRow<ReviewTargetTableViewCell>("ReviewTargetTableViewCell");
}

void DTPReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    // bind must come first: saveObserverable is empty until then, and the next line dereferences
    // it. Without a save button, never() stands in for the taps, so the binding is still made but
    // no save starts.
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
}

std::shared_ptr<ui::TableViewCell> DTPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0:
        // Without a view model the card receives nullopt, which is distinct from the empty part
        // that a plan without a distributor gives.
        return distributorCard(table, indexPath, vm ? std::optional(vm->distributorViewModel()) : std::nullopt);
    case 1:
        return sourceCard(table, indexPath, vm ? std::optional(vm->sourceSchemeViewModel()) : std::nullopt);
    case 2:
        return card<ReviewTargetTableViewCell>(table, indexPath, "ReviewTargetTableViewCell", [vm](auto& cell) {
            if (vm)
                cell.configureCell(vm->targetSchemeViewModel());
        });
    default:
        return std::make_shared<ui::TableViewCell>();
    }
}

void DTPReviewViewController::initiatTransaction()
{
    if (viewModel)
        runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, viewModel->activity, disposeBag);
}

void DTPReviewViewController::successView()
{
    // The id is read here, after the approval, and not captured when it started, so an id that the
    // approval reply wrote into the request is the one passed on.
    if (viewModel)
        pushTransactionSuccess(*this, viewModel->dtpRequestModel.transactionId, TransactType::dtp, viewModel->dtpRequestModel.isFromFavorite);
}

}

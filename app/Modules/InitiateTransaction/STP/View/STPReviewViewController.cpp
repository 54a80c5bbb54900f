#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"

#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

STPReviewViewController::STPReviewViewController()
    : API(std::make_shared<STPDataController>())
{
}

STPReviewViewController::~STPReviewViewController() = default;

void STPReviewViewController::initViewModel(std::optional<STPRequestModel> modelObj)
{
    viewModel = std::make_shared<STPReviewViewModel>(std::move(modelObj));
}

void STPReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    setUpUI();
}

void STPReviewViewController::setUpUI()
{
    registerCell();
    setUpReviewTable(*this, tableView);
    dataBinding();
    if (viewModel)
        headerLabel->setText(viewModel->stpRequestModel.transactionType == TransactType::flexSTP ? "Make Flex STP" : "Make STP");
}

void STPReviewViewController::registerCell()
{
    registerDistributorAndSourceRows();
    registerRow<ReviewTargetTableViewCell>("ReviewTargetTableViewCell");
    registerRow<ReviewTransferOptionTableViewCell>("ReviewTransferOptionTableViewCell");
}

void STPReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
}

std::shared_ptr<ui::TableViewCell> STPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0:
        return distributorCard(table, indexPath, vm ? std::optional(vm->distributorViewModel()) : std::nullopt);
    case 1:
        return sourceCard(table, indexPath, vm ? std::optional(vm->sourceSchemeViewModel()) : std::nullopt);
    case 2:
        return card<ReviewTargetTableViewCell>(table, indexPath, "ReviewTargetTableViewCell", [vm](auto& cell) {
            if (vm)
                cell.configureCellForSTP(vm->targetSchemeViewModel());
        });
    case 3:
        return card<ReviewTransferOptionTableViewCell>(table, indexPath, "ReviewTransferOptionTableViewCell", [vm](auto& cell) {
            if (vm)
                cell.configureCellFor(vm->transferOptionCellVM());
        });
    default:
        return std::make_shared<ui::TableViewCell>();
    }
}

void STPReviewViewController::initiatTransaction()
{
    if (viewModel)
        runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, disposeBag);
}

void STPReviewViewController::successView()
{
    // A flex STP is announced as an STP too.
    if (viewModel)
        pushTransactionSuccess(*this, viewModel->stpRequestModel.transactionId, TransactType::stp, viewModel->stpRequestModel.isFromFavorite);
}

}

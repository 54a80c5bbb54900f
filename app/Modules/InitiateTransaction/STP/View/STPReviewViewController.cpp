#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseFlowExit.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

namespace {

constexpr char const* cellIdentifiers[] = { "ReviewDistributorTableViewCell", "ReviewSourceTableViewCell", "ReviewTargetTableViewCell",
    "ReviewTransferOptionTableViewCell" };

template<class Cell>
double nibHeight(char const* identifier)
{
    auto cell = ui::Nib::load<Cell>(identifier);
    return cell ? cell->frame().height() : 100.0;
}

}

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
    if (viewModel && headerLabel)
        headerLabel->setText(viewModel->stpRequestModel.transactionType == TransactType::flexSTP ? "Make Flex STP" : "Make STP");
}

void STPReviewViewController::registerCell()
{
    if (!tableView)
        return;
    tableView->registerCell(cellIdentifiers[0], [] { return ui::Nib::load<ReviewDistributorTableViewCell>(cellIdentifiers[0]); });
    tableView->registerCell(cellIdentifiers[1], [] { return ui::Nib::load<ReviewSourceTableViewCell>(cellIdentifiers[1]); });
    tableView->registerCell(cellIdentifiers[2], [] { return ui::Nib::load<ReviewTargetTableViewCell>(cellIdentifiers[2]); });
    tableView->registerCell(cellIdentifiers[3], [] { return ui::Nib::load<ReviewTransferOptionTableViewCell>(cellIdentifiers[3]); });
}

void STPReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
}

int STPReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return 4;
}

std::shared_ptr<ui::TableViewCell> STPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0:
        if (auto cell = table.dequeue<ReviewDistributorTableViewCell>(cellIdentifiers[0], indexPath)) {
            if (vm)
                cell->configureCellFor(vm->distributorViewModel());
            return cell;
        }
        break;
    case 1:
        if (auto cell = table.dequeue<ReviewSourceTableViewCell>(cellIdentifiers[1], indexPath)) {
            if (vm)
                cell->configureCellFor(vm->sourceSchemeViewModel());
            return cell;
        }
        break;
    case 2:
        if (auto cell = table.dequeue<ReviewTargetTableViewCell>(cellIdentifiers[2], indexPath)) {
            if (vm)
                cell->configureCellForSTP(vm->targetSchemeViewModel());
            return cell;
        }
        break;
    case 3:
        if (auto cell = table.dequeue<ReviewTransferOptionTableViewCell>(cellIdentifiers[3], indexPath)) {
            if (vm)
                cell->configureCellFor(vm->transferOptionCellVM());
            return cell;
        }
        break;
    default:
        break;
    }
    return std::make_shared<ui::TableViewCell>();
}

double STPReviewViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    static double const heights[] = {
        nibHeight<ReviewDistributorTableViewCell>(cellIdentifiers[0]),
        nibHeight<ReviewSourceTableViewCell>(cellIdentifiers[1]),
        nibHeight<ReviewTargetTableViewCell>(cellIdentifiers[2]),
        nibHeight<ReviewTransferOptionTableViewCell>(cellIdentifiers[3]),
    };
    if (indexPath.row >= 0 && indexPath.row < 4)
        return heights[indexPath.row];
    return table.estimatedRowHeight;
}

void STPReviewViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void STPReviewViewController::cancelTaped()
{
    askToLeavePurchaseFlow(shared_from_this());
}

void STPReviewViewController::cancel()
{
    leavePurchaseFlow(*this);
}

void STPReviewViewController::submitTapped()
{
    presentTermsPopUp(*this);
}

void STPReviewViewController::agreeButtonClicked()
{
    initiatTransaction();
}

void STPReviewViewController::initiatTransaction()
{
    if (!viewModel)
        return;
    runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, disposeBag);
}

void STPReviewViewController::successView()
{
    if (!viewModel)
        return;
    // A flex STP is announced as an STP too.
    pushTransactionSuccess(*this, viewModel->stpRequestModel.transactionId, TransactType::stp, viewModel->stpRequestModel.isFromFavorite);
}

}

/*
 * Shows the request as a table of cards before it is approved, on top of a review base that is
 * given the STP controller for its server calls. The base is asked first for a row's card, and
 * this class supplies the target and transfer cards it does not answer. The title and the success
 * screen are filled from the view model's request.
 */
#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"

#include "app/Modules/InitiateTransaction/CustomCell/ReviewTransferOptionTableViewCell.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPReviewViewModel.h"
#include "platform/ui/Label.h"

namespace plenwick {

STPReviewViewController::STPReviewViewController()
    : PlanReviewScreen(std::make_shared<STPDataController>())
{
}

STPReviewViewController::~STPReviewViewController() = default;

void STPReviewViewController::viewDidLoad()
{
    PlanReviewScreen::viewDidLoad();
    if (viewModel)
        headerLabel->setText(viewModel->stpRequestModel.transactionType == TransactType::flexSTP ? "Make Flex STP" : "Make STP");
}

void STPReviewViewController::registerCell()
{
    // Only the transfer card is registered here; the target card used in `cellForRowAt` relies on
    // the base's registration, so this call must stay.
    PlanReviewScreen::registerCell();
    registerRow<ReviewTransferOptionTableViewCell>("ReviewTransferOptionTableViewCell");
}

std::shared_ptr<ui::TableViewCell> STPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // A null answer means that the row is not one of the base's cards and is left to the switch
    // below.
    if (auto cell = planCard(table, indexPath))
        return cell;
    // This may be null, in which case the cards are still returned but stay unfilled.
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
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
    // An unexpected row gets a blank cell, because the table needs a cell and not a null.
    default:
        return std::make_shared<ui::TableViewCell>();
    }
}

void STPReviewViewController::successView()
{
    // A flex STP is announced as an STP too.
    if (viewModel)
        pushTransactionSuccess(*this, viewModel->stpRequestModel.transactionId, TransactType::stp, viewModel->stpRequestModel.isFromFavorite);
}

}

/*
 * Shows an instant redemption as three rows and supplies its save, its approval and its outcome to
 * the shared review screen. All of them read the one view model that `initViewModel` sets. Before
 * that the rows come out unfilled, and the requests and the outcome are absent.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemReviewViewController.h"

#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

InstantRedeemReviewViewController::InstantRedeemReviewViewController()
    : API(std::make_shared<InstantRedemptionDataController>())
{
}

InstantRedeemReviewViewController::~InstantRedeemReviewViewController() = default;

void InstantRedeemReviewViewController::initViewModel(std::optional<InstantRedeemModel> model)
{
    // Each call puts a new view model in place, so rows and requests follow the model given last.
    viewModel = std::make_shared<InstantRedeemReviewViewModel>(std::move(model));
}

std::shared_ptr<ui::TableViewCell> InstantRedeemReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (indexPath.row == 0) {
        if (auto cell = table.dequeue<ReviewSourceTableViewCell>("ReviewSourceTableViewCell", indexPath)) {
            if (viewModel)
                cell->configureCellFor(std::optional<InstantRedeemSchemeCellVM>(viewModel->sourceSchemeViewModel()));
            return cell;
        }
    } else if (indexPath.row == 1) {
        if (auto cell = table.dequeue<RedeemAmountTableViewCell>("RedeemAmountTableViewCell", indexPath)) {
            // Without an amount part the row keeps its place and the cell is returned
            // unconfigured.
            if (viewModel && viewModel->redeemRequestModel.selectAmountModel)
                cell->configureCell(*viewModel->redeemRequestModel.selectAmountModel);
            return cell;
        }
    } else if (indexPath.row == 2) {
        if (auto cell = table.dequeue<ReviewBankTableViewCell>("ReviewBankTableViewCell", indexPath)) {
            if (viewModel)
                cell->configureCellForInstantRedeem(viewModel->bankCellViewModel());
            return cell;
        }
    }
    // Reached for a row past 2, or when the table has no cell of the expected class under the
    // identifier: the table still gets a cell, only a blank one.
    return std::make_shared<ui::TableViewCell>();
}

std::optional<rx::Observable<StatusReply>> InstantRedeemReviewViewController::saveRequest()
{
    // Without a view model there is nothing to store, so the caller gets no stream at all instead
    // of one that fails.
    return viewModel ? std::optional(viewModel->saveTransaction(API)) : std::nullopt;
}

std::optional<rx::Observable<StatusReply>> InstantRedeemReviewViewController::approveRequest()
{
    return viewModel ? std::optional(viewModel->approveTransaction(API)) : std::nullopt;
}

std::optional<RedemptionReviewScreen::Outcome> InstantRedeemReviewViewController::outcome() const
{
    if (!viewModel)
        return std::nullopt;
    auto const& request = viewModel->redeemRequestModel;
    // Built afresh at each call, so an id the request has gained since is included; a request
    // without one gives empty text.
    return Outcome { request.transactionId.value_or(""), TransactType::instantRedeem, request.isFromFavorite };
}

}

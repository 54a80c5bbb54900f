/*
 * Supplies the redemption-specific half of the review: cells filled from the view model's request,
 * the save and approval requests, and the details for the success screen. The base screen drives
 * the order: Save asks for saveRequest, agreement to the terms asks for approveRequest, and a
 * successful reply asks for outcome. Without a view model the cells stay without request data and
 * these three hooks return nullopt, on which the base starts no request and opens no success
 * screen.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"

#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

RedeemReviewViewController::RedeemReviewViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

RedeemReviewViewController::~RedeemReviewViewController() = default;

std::shared_ptr<ui::TableViewCell> RedeemReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // Points into the view model, or is null without one. The rows test it together with their own
    // part of the request, so a request that is only partly filled still gets its cells.
    auto const* request = viewModel ? &viewModel->redeemRequestModel : nullptr;
    if (indexPath.row == 0) {
        if (auto cell = table.dequeue<ReviewSourceTableViewCell>("ReviewSourceTableViewCell", indexPath)) {
            cell->sourceDetailHeader->setText(store::localizedString("Scheme Details"));
            cell->sourceSchemeTitle->setText(store::localizedString("Scheme"));
            if (request && request->sourceSchemeModel)
                cell->configureCellFor(std::optional<SourceSchemeViewModel>(SourceSchemeViewModel { *request->sourceSchemeModel }));
            return cell;
        }
    } else if (indexPath.row == 1) {
        if (auto cell = table.dequeue<RedeemAmountTableViewCell>("RedeemAmountTableViewCell", indexPath)) {
            if (request && request->selectAmountModel)
                cell->configureCell(*request->selectAmountModel);
            return cell;
        }
    } else if (indexPath.row == 2) {
        if (auto cell = table.dequeue<ReviewBankTableViewCell>("ReviewBankTableViewCell", indexPath)) {
            if (request && request->bankModel)
                cell->configureCellFor(BankViewModel { *request->bankModel });
            return cell;
        }
    }
    // Reached for a row above 2 or when a dequeue yields no cell; the table then gets an empty
    // cell instead of a null pointer.
    return std::make_shared<ui::TableViewCell>();
}

std::optional<rx::Observable<StatusReply>> RedeemReviewViewController::saveRequest()
{
    return viewModel ? std::optional(viewModel->saveTransaction(API)) : std::nullopt;
}

std::optional<rx::Observable<StatusReply>> RedeemReviewViewController::approveRequest()
{
    return viewModel ? std::optional(viewModel->approveTransaction(API)) : std::nullopt;
}

std::optional<RedemptionReviewScreen::Outcome> RedeemReviewViewController::outcome() const
{
    if (!viewModel)
        return std::nullopt;
    auto const& request = viewModel->redeemRequestModel;
    // A missing transaction id is turned into an empty string here, so it does not keep the
    // success screen from opening.
    return Outcome { request.transactionId.value_or(""), TransactType::redeem, request.isFromFavorite };
}

}

// RedemptionReviewSupport.h - what the redemption and instant-redemption reviews share: their
// three rows and how a request of theirs runs under the progress overlay.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <functional>

namespace rx {
class DisposeBag;
}

namespace ui {
class TableView;
class ViewController;
}

namespace plenwick {

/// Registers "ReviewSourceTableViewCell", "RedeemAmountTableViewCell" and
/// "ReviewBankTableViewCell" under their own names.
void registerRedemptionReviewCells(ui::TableView& tableView);

/// The laid-out height of row 0 (source), 1 (value) or 2 (bank); the table's estimate otherwise.
double redemptionReviewRowHeight(ui::TableView& tableView, int row);

/// Shows the progress overlay and runs `request` in `bag`: its reply goes to `onReply` while
/// `screen` lives; an error shows its description as a toast; every outcome flashes the overlay
/// away.
void runReviewRequest(ui::ViewController& screen, rx::Observable<StatusReply> const& request, rx::DisposeBag& bag,
    std::function<void(StatusReply const&)> onReply);

}

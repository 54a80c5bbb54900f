// TransactionReviewScreen.h - what the review screens of the transaction flows share: their
// table, their Save, the terms, the approval and the success screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {
class TableView;
class ViewController;
}

namespace plenwick {

/// The screen serves its table: an empty footer, rows of 100 points estimated, automatic heights.
void setUpReviewTable(ui::ViewController& screen, ui::TableView* tableView);

/// Each save reply's message as a toast whatever its flag; the overlay while a save is in flight.
void bindReviewSave(ui::ViewController& screen, rx::Observable<StatusReply> const& saves, rx::Observable<bool> const& inProgress,
    rx::DisposeBag& bag);

/// The terms pop-up over `screen`, its Agree running `agreed`; an SIP's terms link opens the SIP
/// terms.
void presentTermsPopUp(ui::ViewController& screen, std::function<void()> agreed, bool isSIPTransaction = false);

/// A refused approval's message as a toast. An approval whose outcome is not known (it was sent
/// but no answer came) gets an alert instead, with "View History", which opens the transaction
/// history, and "OK": the investor checks before approving again.
void showApprovalFailure(ui::ViewController& screen, std::string const& message);

/// Runs an approval counted in `activity` (the screen's overlay): success calls `succeeded`, a
/// refusal or an error shows its message (`showApprovalFailure`) and keeps the screen.
void runApproval(ui::ViewController& screen, rx::Observable<StatusReply> const& approval, std::function<void()> succeeded,
    rx::ActivityIndicator const& activity, rx::DisposeBag& bag);

/// Pushes the shared success screen for the transaction.
void pushTransactionSuccess(ui::ViewController& screen, std::optional<std::string> const& transactionId, TransactType type,
    bool isFromFavorite);

}

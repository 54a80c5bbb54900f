// RedemptionReviewScreen.h - what the redemption and instant-redemption reviews share: three
// rows, Save, Submit through the terms to the approval and the success screen, Back and Cancel.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace plenwick {

class BluishTextButton;
class TurquoiseBlueTextButton;

/// Rows 0 to 2 are the source ("ReviewSourceTableViewCell"), the value
/// ("RedeemAmountTableViewCell") and the bank ("ReviewBankTableViewCell"); a review fills them in
/// `cellForRowAt` and says how its request is saved and approved. Each request runs under the
/// progress overlay; Save shows its message, a refused approval its message, a successful one
/// opens the success screen.
class RedemptionReviewScreen : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public ToastMessage {
public:
    ~RedemptionReviewScreen() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<TurquoiseBlueTextButton> saveButton { this, "saveButton" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };

    void viewDidLoad() override;
    void registerCell();
    int numberOfRowsInSection(ui::TableView&, int section) override;
    /// The rows at their laid-out height (nothing measures content here).
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void willDisplay(ui::TableView&, ui::TableViewCell& cell, ui::IndexPath indexPath) override;

    void backAction();
    void saveTapped();
    void submitTapped();
    void agreeButtonClicked();
    void showSuccessView();
    void cancelTaped();
    void cancel();

    rx::DisposeBag disposeBag;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;

protected:
    /// What the success screen says: the approved id (may be empty), the kind, a favourite's flag.
    struct Outcome {
        std::string transactionId;
        TransactType transactionType;
        bool isFromFavorite = false;
    };

    /// The save and the approval of the review's request; none without a request.
    virtual std::optional<rx::Observable<StatusReply>> saveRequest() = 0;
    virtual std::optional<rx::Observable<StatusReply>> approveRequest() = 0;
    virtual std::optional<Outcome> outcome() const = 0;
    /// The kind the terms pop-up is told (it decides which terms the link opens).
    virtual std::optional<TransactType> termsTransactionType() const { return std::nullopt; }

private:
    FittedRowHeights fittedHeights_;
    void save();
    void submit();
    void run(rx::Observable<StatusReply> const& request, std::function<void(StatusReply const&)> onReply);
};

}

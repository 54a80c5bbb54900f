// TransactionDetailViewController.h - one past transaction, and starting it again.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "app/Modules/Transactions/ViewModel/TransactionSummaryViewModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
class LayoutConstraint;
}

namespace plenwick {

class BottomView;
class TransactionsAPI;

/// Fetches the summary of `folioNumber` and `uuid` once, under the overlay, and shows its scheme
/// and amount over one row. A failed summary is silent and leaves initiate again inert.
class TransactionDetailViewController : public NoTabbarViewController, public ui::TableViewDataSource, public ToastMessage {
public:
    TransactionDetailViewController();
    ~TransactionDetailViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    ui::Outlet<ui::Label> schemeLabel { this, "schemeLabel" };
    ui::Outlet<BottomView> bottomView { this, "bottomView" };
    ui::OptionalOutlet<ui::LayoutConstraint> bottomViewHeightConstraint { this, "bottomViewHeightConstraint" };

    std::optional<TransactionSummaryViewModel> summaryVM;
    /// Set by the opener before the view loads.
    std::string folioNumber;
    std::string uuid;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<TransactionsAPI> API;

    void viewDidLoad() override;
    /// A purchase or SIP opens the folio choice, an STP or flex STP the STP wizard, pre-filled
    /// with the folio, investment option, start date and amount; any other type does nothing.
    virtual void initiateTransactionAction();
    virtual void backAction();
    virtual void setUpView();

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;

    rx::DisposeBag disposeBag;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;

private:
    void transationSummary();
    void purchaseView(Dict const& dict);
    void sipView(Dict const& dict);
    void stpView(Dict const& dict, TransactType transactionType);
};

}

// SelectTransactionViewController.h - the transaction-type chooser.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// The single entry to every transaction flow: a list of kinds; a tap pushes the kind's first
/// screen on the chooser's own modal stack. Opened from the floating button with no inputs
/// (every kind, flows start empty), or from a holding with its allowed actions, folio and
/// scheme (only those kinds; the flows start with the holding when both folio and scheme are
/// known). The opener sets the inputs before the view loads.
class SelectTransactionViewController : public ui::ViewController, public ToastMessage {
public:
    SelectTransactionViewController();
    ~SelectTransactionViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    /// The kinds shown, in row order; none until the view loads.
    std::optional<rx::Variable<std::vector<TransactType>>> dataSource;
    /// Input: the server's names of a holding's allowed actions; none: every kind. Cleared once
    /// the list is built.
    std::optional<std::vector<std::string>> transactStringArray;
    /// Inputs: the holding's folio and scheme.
    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;

    /// {"folioNumber", "schemeCode"} when both are set, else none: the only way the holding
    /// reaches the flows.
    std::optional<Dict> requestDict() const;

    /// Builds the list and binds the table.
    void viewDidLoad() override;
    /// Hides the floating transact button.
    void viewWillAppear(bool animated) override;
    /// Dismisses the chooser's stack.
    void dismissButtonTapped();
    void tableSelectionBinding();
    /// Opens the flow of the kind in row `index`.
    void selectedView(int index);

    void purchaseView();
    void sipView();
    void switchView();
    void redeemView();
    void instantRedeemView();
    void stpView(TransactType transactionType);
    void swpView();
    void dtpView();
    void flexIndexView();

    rx::DisposeBag disposeBag;

private:
    void folioOptionView(TransactType transactType);
    void push(std::shared_ptr<ui::ViewController> screen);
};

}

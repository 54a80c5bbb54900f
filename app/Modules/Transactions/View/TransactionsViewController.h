// TransactionsViewController.h - the transaction history, root of the third tab.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/Enums/TransactionStatus.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Transactions/View/TransactionCellProtocol.h"
#include "app/Modules/Transactions/ViewModel/TransactionsViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class TableView;
}

namespace plenwick {

class PageHeadingLabel;

/// The transactions tab's root screen (index 2: other screens select it by that index). Every
/// appearance asks for page 0 of the filter, without an overlay; the next page comes when the
/// last row shows. A failed first page shows an error view with Retry and no rows; a failed
/// later page keeps the rows and toasts the message; a successful empty page shows
/// "No Transactions Found".
class TransactionsViewController : public ui::ViewController,
                                   public ui::TableViewDelegate,
                                   public TransactionCellProtocol,
                                   public NoRecordViewProtocol,
                                   public ToastMessage {
public:
    TransactionsViewController();
    ~TransactionsViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<PageHeadingLabel> countLabel { this, "countLabel" };
    /// Where the pages come from; the app's data controller unless a test gives another.
    std::shared_ptr<TransactionsAPI> API;
    TransactionsViewModel viewModel;

    void viewDidLoad() override;
    /// Each row as high as its card.
    double heightForRowAt(ui::TableView& table, ui::IndexPath indexPath) override;
    /// Page 0 of the filter again; the rows shown stay until it arrives.
    void viewWillAppear(bool animated) override;

    /// Sets the filter's status and dates (taking the default filter first when there is
    /// none); sends nothing: the list loads with it when the screen next appears.
    virtual void updateTransactionStatus(TransactionStatus status, std::string const& fromDate, std::string const& toDate);
    /// The default filter, every status: a transaction just sent lists whatever its status and
    /// whatever the last filter was. Sends nothing, as above.
    void showEveryStatus();
    /// Presents the filter sheet with a copy of the filter.
    virtual void filterTapped();
    /// Opens the drawer's left menu; nothing without a drawer.
    virtual void menuTapped();
    virtual void notificationsButtonTapped();

    /// Takes the filter whole, removes any error view, empties the list and asks for its page 0.
    void applyFilter(TransactionFilterModel const& filterModel);
    void removeNoConnectionView();
    /// The row's detail, from its folio and id.
    void didTappedAction(int index) override;
    /// Asks again for the page that failed.
    void retryActionTapped();

    rx::DisposeBag disposeBag;

private:
    void listTransactions(NewQuery rows = NewQuery::keepsRows);
    void received(TransactionPages::PageEvent const& event);

    rx::PublishSubject<rx::Unit> retryTaps_;
    // Each loaded row's height, in the order of the rows.
    std::vector<double> rowHeights_;
};

}

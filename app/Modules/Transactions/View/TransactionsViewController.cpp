/*
 * Shows a paged list and keeps the count, the error view and the no-record view in step with its
 * replies. Appearances, applied filters, the last row showing and retry taps all ask through the
 * view model's pager, which publishes loading state, rows and replies to the subscriptions made in
 * viewDidLoad. The rows reach the table by their own binding, while received handles what
 * surrounds them. The filter lives in the view model, so it can be set before the view loads and
 * goes out with the next listing.
 */
#include "app/Modules/Transactions/View/TransactionsViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Shell/ShellServices.h"
#include "app/Modules/Transactions/DataController/TransactionsDataController.h"
#include "app/Modules/Transactions/View/TrancsactionTableViewCell.h"
#include "app/Modules/Transactions/View/TransactionDetailViewController.h"
#include "app/Modules/Transactions/View/TransactionFilterViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

TransactionsViewController::TransactionsViewController()
    : API(std::make_shared<TransactionsDataController>())
{
}

TransactionsViewController::~TransactionsViewController() = default;

void TransactionsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    rx::Observable<rx::Unit> lastRowShown = tableView ? tableView->rx().willDisplayLast().asObservable() : rx::never<rx::Unit>();
    // Binding comes before the subscriptions, which use the pager it sets up. The view model
    // subscribes to the replies in there, ahead of this screen, so received reads a total that is
    // already updated.
    viewModel.bind({ lastRowShown, retryTaps_.asObservable() }, API);
    auto* pages = viewModel.pages();
    // No overlay: a new load only takes away the no-record view of the last one.
    pages->isLoading()
        .subscribe([this](bool loading) {
            if (loading)
                removeNoRecordView();
        })
        .disposed(disposeBag);
    pages->replies().subscribe([this](TransactionPages::PageEvent const& event) { received(event); }).disposed(disposeBag);
    // Each row as high as its card: a pending one has no "View Detail" line.
    tableView->estimatedRowHeight = 132;
    tableView->rowHeight = ui::TableView::automaticDimension;
    tableView->delegate = selfAs<ui::TableViewDelegate>();
    // Kept before the table is bound, so that it knows each row's height as the rows come.
    pages->rows()
        .subscribe([this](std::vector<TransactionCellViewModel> const& rows) {
            // Rebuilt whole for each new list, so that entry 5 is the height of row 5 even after a
            // filter has replaced the rows.
            rowHeights_.clear();
            for (auto const& row : rows)
                rowHeights_.push_back(TrancsactionTableViewCell::heightFor(row));
        })
        .disposed(disposeBag);
    tableView->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    // The cell closure lives in this screen's own dispose bag; a strong reference in it would form
    // a cycle and keep the screen alive.
    auto self = weakSelfAs<TransactionCellProtocol>();
    tableView->rx()
        .items<TrancsactionTableViewCell>(pages->rows(), "TrancsactionTableViewCell",
            [self](int row, TransactionCellViewModel const& transaction, TrancsactionTableViewCell& cell) {
                cell.selectionStyle = ui::TableViewCellSelectionStyle::None;
                cell.delegate = self;
                // A reused cell still has the tag of its former row, so it is written again each
                // time.
                cell.tag = row;
                cell.configCell(transaction);
            })
        .disposed(disposeBag);
    // updateTransactionStatus or showEveryStatus may have set a filter before the view loaded; the
    // default must not replace it.
    if (!viewModel.transactionFilterModel)
        viewModel.initializeFilterModel();
}

void TransactionsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    listTransactions();
}

void TransactionsViewController::listTransactions(NewQuery rows)
{
    removeNoRecordView();
    viewModel.transactionList(rows);
}

void TransactionsViewController::received(TransactionPages::PageEvent const& event)
{
    auto const& reply = event.reply;
    if (!reply.success) {
        if (event.pageIndex == 0) {
            // The rows go with the failed page 0; the count follows them.
            countLabel->setText("0");
            addErrorView(*this, reply.message, weakCall(&TransactionsViewController::retryActionTapped));
        } else {
            // The rows and the count a person was reading stay; the next scroll to the end asks
            // for the same page again.
            showToastMessage(reply.message);
        }
        return;
    }
    // A successful reply can come without a page when the server's answer had no list. The count
    // then stays as it is, and no empty message is shown.
    if (!reply.payload)
        return;
    // What a later read brings is seen: the error of an earlier one goes.
    if (event.pageIndex == 0 && !reply.payload->rows.empty())
        removeNoConnectionView();
    // The label shows the reply's total, not the number of rows loaded: with a total of 45 and 20
    // rows in, it reads 45.
    countLabel->setText(std::to_string(viewModel.totalTransactions.value_or(0)));
    if (event.pageIndex == 0 && reply.payload->rows.empty())
        addNoRecordsFoundView(*this, "No Transactions Found");
}

// Turns the app's status into the code the filter sends; note that inProcess becomes "PROPOSED"
// and pendingAproval "PENDING". The last return covers a value outside the enum.
static std::string serverCode(TransactionStatus status)
{
    switch (status) {
    case TransactionStatus::all:
        return "ALL";
    case TransactionStatus::inProcess:
        return "PROPOSED";
    case TransactionStatus::processed:
        return "PROCESSED";
    case TransactionStatus::reversed:
        return "REVERSED";
    case TransactionStatus::pendingAproval:
        return "PENDING";
    case TransactionStatus::rejected:
        return "REJECTED";
    case TransactionStatus::none:
        return "";
    }
    return "";
}

// Only status and dates change. Amounts and type set earlier on the filter sheet stay in force,
// unlike in showEveryStatus, which starts from the defaults.
void TransactionsViewController::updateTransactionStatus(TransactionStatus status, std::string const& fromDate, std::string const& toDate)
{
    if (!viewModel.transactionFilterModel)
        viewModel.initializeFilterModel();
    viewModel.transactionFilterModel->transactionStatus = serverCode(status);
    viewModel.transactionFilterModel->fromDate = fromDate;
    viewModel.transactionFilterModel->toDate = toDate;
}

void TransactionsViewController::showEveryStatus()
{
    // Replaces the whole filter, so no earlier date, amount or type narrows the list; its default
    // status "PROCESSED" then gives way to "ALL".
    viewModel.initializeFilterModel();
    viewModel.transactionFilterModel->transactionStatus = serverCode(TransactionStatus::all);
}

void TransactionsViewController::filterTapped()
{
    auto filter = instantiate<TransactionFilterViewController>(AppStoryboard::transactions);
    if (!filter)
        return;
    if (!viewModel.transactionFilterModel)
        viewModel.initializeFilterModel();
    // The sheet edits a copy, so the history's own filter changes only when applyFilter receives
    // the result.
    filter->viewModel = TransactionFilterViewModel(*viewModel.transactionFilterModel);
    filter->onApplyFilter = weakCall(&TransactionsViewController::applyFilter);
    // Over the history, which stays in place: closing the sheet sends nothing.
    filter->modalPresentationStyle = ui::ModalPresentationStyle::OverFullScreen;
    present(filter, true);
}

void TransactionsViewController::menuTapped()
{
    openSideMenu();
}

void TransactionsViewController::notificationsButtonTapped()
{
    auto notifications = instantiate<NotificationsViewController>(AppStoryboard::notifications);
    if (auto* navigation = navigationController(); notifications && navigation)
        navigation->pushViewController(notifications, true);
}

void TransactionsViewController::applyFilter(TransactionFilterModel const& filterModel)
{
    // Stored before the listing, which sends whatever filter the view model holds. The page index
    // that came with the copy does not matter, as the listing sets it to 0.
    viewModel.updateFilterModel(filterModel);
    removeNoConnectionView();
    // The rows of the last filter go at once: its failure must not show them under its error.
    countLabel->setText("0");
    listTransactions(NewQuery::clearsRows);
}

void TransactionsViewController::removeNoConnectionView()
{
    removeErrorViews(*this);
}

void TransactionsViewController::didTappedAction(int index)
{
    auto const* pages = viewModel.pages();
    if (!pages || index < 0 || static_cast<size_t>(index) >= pages->currentRows().size())
        return;
    auto const& row = pages->currentRows()[static_cast<size_t>(index)];
    auto detail = instantiate<TransactionDetailViewController>(AppStoryboard::transactions);
    auto* navigation = navigationController();
    if (!detail || !navigation)
        return;
    detail->folioNumber = row.folioNumber;
    detail->uuid = row.transactionsId;
    navigation->pushViewController(detail, true);
}

void TransactionsViewController::retryActionTapped()
{
    removeNoConnectionView();
    // Goes to the pager as the retry input bound in viewDidLoad, so this path neither resets the
    // page index nor clears the rows itself.
    retryTaps_.onNext({});
}

double TransactionsViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto row = static_cast<size_t>(indexPath.row);
    // The table may ask about a row that has no stored height; the estimate, 132, answers then.
    return indexPath.row >= 0 && row < rowHeights_.size() ? rowHeights_[row] : table.estimatedRowHeight;
}

}

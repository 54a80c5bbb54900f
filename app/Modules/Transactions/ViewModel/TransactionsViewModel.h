// TransactionsViewModel.h - the history's filter and its pages of transactions.
#pragma once

#include "app/Helper/PagedList.h"
#include "app/Modules/Transactions/DataController/TransactionsAPI.h"
#include "app/Modules/Transactions/Model/TransactionFilterModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionCellViewModel.h"

#include <memory>
#include <optional>

namespace plenwick {

using TransactionPage = Page<TransactionCellViewModel>;
using TransactionPages = PagedList<TransactionFilterModel, TransactionCellViewModel>;

/// Pages of the filter's `pageLimit` rows. Each appearance, filter and Retry asks for a page of
/// its own load; a reply of a load that was replaced is dropped, and a reply replaces the rows
/// (page 0) or appends to them by the page it asked for. A failed page 0 leaves no rows; a failed
/// later page keeps them, and the page index steps back to the last page shown.
class TransactionsViewModel {
public:
    struct Input {
        /// The last row is about to show.
        rx::Observable<rx::Unit> lastRowShown;
        /// Asks again for the page that failed.
        rx::Observable<rx::Unit> retry;
    };

    TransactionsViewModel();
    ~TransactionsViewModel();
    TransactionsViewModel(TransactionsViewModel const&) = delete;
    TransactionsViewModel& operator=(TransactionsViewModel const&) = delete;

    /// Starts the pager; nothing is asked for until `transactionList`.
    void bind(Input const& input, std::shared_ptr<TransactionsAPI> API);
    /// Page 0 of the held filter (the default when none is held); the rows shown stay until
    /// its reply, unless `rows` clears them at once (a new filter).
    void transactionList(NewQuery rows = NewQuery::keepsRows);

    /// The default filter: no dates or amounts, page 0 of 20, newest first, every source,
    /// nature and type, processed transactions.
    void initializeFilterModel();
    void updateFilterModel(TransactionFilterModel const& model);
    void increasePageIndex();
    /// Not below 0.
    void decreasePageIndex();
    void resetPageIndex();

    /// The list request's body: the filter with "sourceType", "transactionStatus" and
    /// "transactionType" as one-element arrays and a "toAmount" of 0 or less as the largest
    /// 64-bit integer (no upper bound).
    static Dict body(TransactionFilterModel const& filter, int pageIndex);
    /// A reply as a page of rows; no page when the reply carried no list. A missing total ends
    /// the paging.
    static Reply<TransactionPage> page(TransactionListReply const& reply);

    std::optional<int> totalTransactions;
    std::optional<TransactionFilterModel> transactionFilterModel;

    /// Null until bound.
    TransactionPages* pages() { return list_ ? &*list_ : nullptr; }

private:
    rx::PublishSubject<TransactionFilterModel> firstPage_;
    rx::PublishSubject<TransactionFilterModel> newFilter_;
    std::optional<TransactionPages> list_;
    rx::DisposeBag disposeBag_;
};

}

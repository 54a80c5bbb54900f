/*
 * Keeps the history's filter and total, and turns listings into page requests. transactionList
 * sends a copy of the filter into one of two subjects, the pager asks for a page through body, and
 * page converts the answer into rows. The replies then bring the page index and total up to date.
 * bind has to run before the first listing, since it connects the subjects to the pager.
 */
#include "app/Modules/Transactions/ViewModel/TransactionsViewModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

TransactionsViewModel::TransactionsViewModel() = default;
TransactionsViewModel::~TransactionsViewModel() = default;

void TransactionsViewModel::bind(Input const& input, std::shared_ptr<TransactionsAPI> API)
{
    list_.emplace(TransactionPages::Input { .firstPage = firstPage_.asObservable(),
                      .nextPage = input.lastRowShown,
                      .retry = input.retry,
                      .clearingQuery = newFilter_.asObservable() },
        [API = std::move(API)](TransactionFilterModel const& filter, int pageIndex) {
            // The page number comes from the pager, not from the filter's own pageIndex, which may
            // be out of step with the page being asked for.
            return API->transactionsList(body(filter, pageIndex)).map(page);
        });
    // Subscribed before any screen: the total and the page index are current when the screen
    // reads the reply.
    list_->replies()
        .subscribe([this](TransactionPages::PageEvent const& event) {
            // The index ends on the last page that loaded: if page 2 fails, it is set to 2 and
            // then lowered to 1. A failed page 0 leaves it at 0. The total is untouched by a
            // failure.
            if (transactionFilterModel)
                transactionFilterModel->pageIndex = event.pageIndex;
            if (!event.reply.success)
                decreasePageIndex();
            else if (event.reply.payload)
                totalTransactions = event.reply.payload->totalCount;
        })
        .disposed(disposeBag_);
}

void TransactionsViewModel::transactionList(NewQuery rows)
{
    if (!transactionFilterModel)
        initializeFilterModel();
    // Reset before sending, so the copy that goes out starts at page 0. The subject chosen next
    // tells the pager whether to clear the rows.
    resetPageIndex();
    (rows == NewQuery::clearsRows ? newFilter_ : firstPage_).onNext(*transactionFilterModel);
}

void TransactionsViewModel::initializeFilterModel()
{
    // Unlike the later reset on the filter sheet, this replaces every field, paging and sorting
    // included.
    transactionFilterModel = TransactionFilterModel { .fromDate = "", .toDate = "", .fromAmount = 0, .toAmount = 0, .pageIndex = 0,
        .pageLimit = 20, .searchText = "", .sortKey = "transactionDateTime", .sortValue = "DESC", .sourceType = "ALL",
        .transactionNature = "ALL", .transactionStatus = "PROCESSED", .transactionType = "ALL" };
}

void TransactionsViewModel::updateFilterModel(TransactionFilterModel const& model)
{
    transactionFilterModel = model;
}

void TransactionsViewModel::increasePageIndex()
{
    if (transactionFilterModel)
        transactionFilterModel->pageIndex = transactionFilterModel->pageIndex.value_or(0) + 1;
}

void TransactionsViewModel::decreasePageIndex()
{
    if (transactionFilterModel && transactionFilterModel->pageIndex.value_or(0) > 0)
        transactionFilterModel->pageIndex = *transactionFilterModel->pageIndex - 1;
}

void TransactionsViewModel::resetPageIndex()
{
    if (transactionFilterModel)
        transactionFilterModel->pageIndex = 0;
}

Dict TransactionsViewModel::body(TransactionFilterModel const& filter, int pageIndex)
{
    // No upper amount, or 0, means no limit and is sent as the largest long long. From 500 to 0
    // thus asks for 500 and above, not for an empty range.
    long long toAmount = filter.toAmount.value_or(0) > 0 ? *filter.toAmount : std::numeric_limits<long long>::max();
    // Source, status and type go out as arrays of one element, even when the filter has no value
    // and the element is "".
    return Dict { { "fromAmount", filter.fromAmount.value_or(0) }, { "fromDate", filter.fromDate.value_or("") }, { "pageIndex", pageIndex },
        { "pageLimit", filter.pageLimit.value_or(20) }, { "searchText", filter.searchText.value_or("") },
        { "sortKey", filter.sortKey.value_or("") }, { "sortValue", filter.sortValue.value_or("") },
        { "sourceType", Dict::array({ filter.sourceType.value_or("") }) }, { "toAmount", toAmount }, { "toDate", filter.toDate.value_or("") },
        { "transactionNature", filter.transactionNature.value_or("") },
        { "transactionStatus", Dict::array({ filter.transactionStatus.value_or("") }) },
        { "transactionType", Dict::array({ filter.transactionType.value_or("") }) } };
}

Reply<TransactionPage> TransactionsViewModel::page(TransactionListReply const& reply)
{
    auto const& [success, message, model] = reply;
    // The flag and message are kept, but without a list there is no payload. An empty list is
    // different: it gives a page with no rows, which the screen reports as no transactions.
    if (!success || !model || !model->transactionList)
        return { success, message, std::nullopt };
    TransactionPage rows;
    rows.totalCount = model->totalTransactions.value_or(0);
    rows.rows.reserve(model->transactionList->size());
    for (auto const& transaction : *model->transactionList)
        rows.rows.push_back(TransactionCellViewModel::make(transaction));
    return { true, message, std::move(rows) };
}

}

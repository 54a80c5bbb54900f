// PagedList.h - one helper for every list the server sends page by page.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Schedulers.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plenwick {

/// One page of a list as the server sent it: its rows, the server's count of all the rows of
/// the query (0 when the reply had none: paging then ends), and whatever else the page carries
/// for the screen (the totals above a list of holdings, say, read from `replies()`).
template<class Row, class Info = std::monostate>
struct Page {
    std::vector<Row> rows;
    int totalCount = 0;
    Info info {};

    bool operator==(Page const&) const = default;
};

/// What a new query does to the rows shown until its page 0 arrives.
enum class NewQuery {
    keepsRows, ///< they stay, and page 0 replaces them (an appearance asking again)
    clearsRows, ///< they go at once (a filter that changes what the list is about)
};

/// Pages through a list: page 0 for each query, the next page when the last row is about to
/// show, until the rows reach the server's count.
///
/// - Page indexes count from 0. Page 0 replaces the rows; a later page is appended to them, so a
///   table bound to `rows()` inserts the new rows and keeps the cells already shown (give Row
///   an operator==: the binding compares the rows shown to find what was appended).
/// - A next page is asked for only when a page of the current query has loaded, fewer rows are
///   shown than the server counts, and no page is loading: scrolling to the last row twice sends
///   one request.
/// - A new query asks for its page 0 at once, whatever is loading; the reply of the replaced
///   request is dropped, so a late reply never overwrites a newer one.
/// - A failed page (an unsuccessful reply, or an error of the request stream) reports its
///   message on `failures()`, apart from the rows, after the rows it takes have gone. A failed
///   later page keeps the rows; a failed page 0 leaves none, since the rows still shown were
///   those it was to replace. The page is not counted as loaded, so the next time the last row
///   shows the same page is asked for again; `retry` asks for it at once.
/// - A successful reply without a page changes nothing (the screen may read it on `replies()`);
///   a later page without rows ends the list, whatever count the server gave.
/// - Replies are taken on the main queue, after the work that sent the request.
///
/// A screen's view model keeps one, built from its inputs and its data controller:
///
///     // HoldingsViewModel.h: the list's outputs become the view model's
///     std::optional<PagedList<SchemeType, HoldingRow, HoldingTotals>> holdings_;
///
///     // HoldingsViewModel.cpp
///     holdings_.emplace(decltype(holdings_)::value_type::Input {
///             .firstPage = input.schemeType,                  // open and filter changes
///             .nextPage = input.lastRowShown,                 // tableView->rx().willDisplayLast()
///             .retry = input.retryTaps },                     // the error view's Retry
///         [API = dependency.API](SchemeType const& type, int pageIndex) {
///             return API->portfoliosListAPI(type, pageIndex, 20).map(holdingsPage); // -> Reply<Page<…>>
///         },
///         NewQuery::clearsRows);
///     rows = holdings_->rows();          // bound with tableView->rx().items<HoldingCell>(rows, "HoldingCell", configure)
///     errorMessage = holdings_->failures(); // a toast or an error view over the rows
///
/// The list subscribes to its inputs when built and lets go of them, and of the request in
/// flight, when destroyed, so it lives as long as its screen (in the view model the screen
/// keeps); it is neither copied nor moved (its subscriptions point at it).
template<class Query, class Row, class Info = std::monostate>
class PagedList {
public:
    using PageType = Page<Row, Info>;
    using PageReply = Reply<PageType>;
    /// Asks for one page of a query; one reply (or an error), then completion.
    using Fetch = std::function<rx::Observable<PageReply>(Query const&, int pageIndex)>;

    struct Input {
        /// Each value asks for page 0 of that query, replacing any request in flight: the
        /// opening, a filter change, an appearance, a reload.
        rx::Observable<Query> firstPage;
        /// The last row is about to show (`willDisplayLast`).
        rx::Observable<rx::Unit> nextPage;
        /// Asks again for the page that failed last (an error view's Retry); nothing when no
        /// page failed since the last success.
        rx::Observable<rx::Unit> retry {};
        /// As `firstPage`, but the rows go at once whatever the list's `NewQuery`: a filter
        /// applied to a list whose other new queries keep them.
        rx::Observable<Query> clearingQuery {};
    };

    /// A reply that was not dropped, with the page it answered.
    struct PageEvent {
        int pageIndex = 0;
        PageReply reply;
    };

    PagedList(Input const& input, Fetch fetch, NewQuery onNewQuery = NewQuery::keepsRows)
        : fetch_(std::move(fetch))
        , onNewQuery_(onNewQuery)
    {
        input.firstPage.subscribe([this](Query const& query) { startQuery(query, onNewQuery_); }).disposed(bag_);
        input.clearingQuery.subscribe([this](Query const& query) { startQuery(query, NewQuery::clearsRows); }).disposed(bag_);
        input.nextPage.subscribe([this](rx::Unit) { askNextPage(); }).disposed(bag_);
        input.retry.subscribe([this](rx::Unit) { askFailedPage(); }).disposed(bag_);
    }
    ~PagedList() { request_.dispose(); }
    PagedList(PagedList const&) = delete;
    PagedList& operator=(PagedList const&) = delete;

    /// The rows of the current query; replays the latest (none at first).
    rx::Observable<std::vector<Row>> rows() const { return rows_.asObservable(); }
    /// True while a page is loading; replays the latest; repeats dropped.
    rx::Observable<bool> isLoading() const { return loading_.asObservable().distinctUntilChanged(); }
    /// The message of each failed page.
    rx::Observable<std::string> failures() const { return failures_.asObservable(); }
    /// Each reply that was not dropped, successful or not, before the rows change.
    rx::Observable<PageEvent> replies() const { return replies_.asObservable(); }

    /// The last page that loaded for the current query; -1 before the first.
    int pageIndex() const { return pageIndex_; }
    /// The server's count from the last page that loaded.
    int totalCount() const { return totalCount_; }
    /// Whether the server counts more rows than are shown.
    bool hasMore() const { return static_cast<int>(shown_.size()) < totalCount_; }
    std::vector<Row> const& currentRows() const { return shown_; }

private:
    void startQuery(Query const& query, NewQuery rows)
    {
        query_ = query;
        pageIndex_ = -1;
        totalCount_ = 0;
        failedPage_.reset();
        if (rows == NewQuery::clearsRows)
            clearRows();
        load(0);
    }

    void clearRows()
    {
        if (shown_.empty())
            return;
        shown_.clear();
        rows_.onNext(shown_);
    }

    void askNextPage()
    {
        if (!query_ || loadingPage_ || pageIndex_ < 0 || !hasMore())
            return;
        load(pageIndex_ + 1);
    }

    void askFailedPage()
    {
        if (!query_ || loadingPage_ || !failedPage_)
            return;
        load(*failedPage_);
    }

    void load(int page)
    {
        loadingPage_ = page;
        int generation = ++generation_;
        loading_.onNext(true);
        // observeOn: a reply never arrives inside the work that asked for it (a row being shown).
        request_.setDisposable(fetch_(*query_, page)
                .observeOn(rx::MainScheduler::instance)
                .subscribe([this, generation, page](PageReply const& reply) { received(generation, page, reply); },
                    [this, generation, page](std::exception_ptr error) {
                        received(generation, page, PageReply { false, rx::localizedDescription(error), std::nullopt });
                    },
                    [this, generation] {
                        if (generation == generation_ && loadingPage_) {
                            loadingPage_.reset(); // ended without a reply
                            loading_.onNext(false);
                        }
                    }));
    }

    void received(int generation, int page, PageReply const& reply)
    {
        if (generation != generation_ || !loadingPage_)
            return; // a replaced request, or a second reply
        loadingPage_.reset();
        if (!reply.success) {
            failedPage_ = page;
            // The rows go first, so what shows the failure finds the list as it stays.
            if (page == 0)
                clearRows();
            loading_.onNext(false);
            replies_.onNext({ page, reply });
            failures_.onNext(reply.message);
            return;
        }
        failedPage_.reset();
        bool rowsChanged = reply.payload && (page == 0 || !reply.payload->rows.empty());
        if (reply.payload) {
            pageIndex_ = page;
            totalCount_ = std::max(0, reply.payload->totalCount);
            if (page == 0)
                shown_ = reply.payload->rows;
            else
                shown_.insert(shown_.end(), reply.payload->rows.begin(), reply.payload->rows.end());
            // A later page without rows ends the list, whatever count the server gives: asking on
            // would fetch empty pages for as long as the last row shows.
            if (page > 0 && reply.payload->rows.empty())
                totalCount_ = static_cast<int>(shown_.size());
        }
        // State first, rows last: showing the new rows may ask for the next page at once.
        loading_.onNext(false);
        replies_.onNext({ page, reply });
        if (rowsChanged)
            rows_.onNext(shown_);
    }

    Fetch fetch_;
    NewQuery onNewQuery_;
    std::optional<Query> query_;
    std::vector<Row> shown_;
    int pageIndex_ = -1;
    int totalCount_ = 0;
    std::optional<int> loadingPage_;
    std::optional<int> failedPage_;
    int generation_ = 0;
    rx::BehaviorSubject<std::vector<Row>> rows_ { {} };
    rx::BehaviorSubject<bool> loading_ { false };
    rx::PublishSubject<std::string> failures_;
    rx::PublishSubject<PageEvent> replies_;
    rx::SerialDisposable request_;
    rx::DisposeBag bag_; // last: the inputs let go first
};

}

// The transaction history: 10 and 1,000 transactions (50 pages of 20) appended page by page as
// the last row shows, then the screen encoded as the presenter sends it; and the encoding alone
// beside a list of either length. Appended rows keep the cells shown and only visible rows are
// configured, so neither a page nor the encoding should grow with the list. Budget: 40 ms for
// the 1,000 transactions in a Release build.
#include "app/Modules/Transactions/DataController/TransactionsAPI.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "bench/support/PagedListScreen.h"
#include "platform/json/Dict.h"

#include <algorithm>
#include <string>

using namespace plenwick;

namespace {

/// Answers each page at once from `count` transactions.
class LoadedHistory final : public TransactionsAPI {
public:
    explicit LoadedHistory(int count)
        : count_(count)
    {
    }

    rx::Observable<TransactionListReply> transactionsList(Dict const& parameters) override
    {
        int pageIndex = static_cast<int>(dict::integer(parameters, "pageIndex").value_or(0));
        TransactionListModel page;
        page.totalTransactions = count_;
        page.transactionList.emplace();
        static char const* const statuses[] = { "PROCESSED", "PENDING", "REJECTED", "REVERSED" };
        for (int number = pageIndex * 20; number < std::min(count_, (pageIndex + 1) * 20); ++number) {
            TransactionModel row;
            row.transactionsId = "TXN" + std::to_string(number);
            row.scheme = "ZORV Scheme " + std::to_string(number) + " Fund - Growth";
            row.folioNumber = "1029384756";
            row.amount = 2500.5 + number;
            row.date = "01-Jan-2024";
            row.transactionType = "PURCHASE";
            row.transactionStatus = statuses[number % 4];
            page.transactionList->push_back(row);
        }
        return rx::just(TransactionListReply { true, "OK", page });
    }
    rx::Observable<TransactionSummaryReply> transactionsSummary(Dict const&) override { return {}; }

private:
    int count_;
};

using Screen = bench::PagedListScreen<TransactionsViewController>;

std::shared_ptr<TransactionsViewController> make(int count)
{
    registerAllStoryboards();
    auto list = instantiate<TransactionsViewController>(AppStoryboard::tabBar);
    list->API = std::make_shared<LoadedHistory>(count);
    return list;
}

void appendPagesAndEncode(benchmark::State& state)
{
    Screen::appendPagesAndEncode(state, make);
}

void encodeOnly(benchmark::State& state)
{
    Screen::encodeOnly(state, make);
}

}

BENCHMARK(appendPagesAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The transaction history: 10 and 1,000 transactions (50 pages of 20) appended page by page as
// the last row shows, then the screen encoded as the presenter sends it; and the encoding alone
// beside a list of either length. Appended rows keep the cells shown and only visible rows are
// configured, so neither a page nor the encoding should grow with the list. Budget: 40 ms for
// the 1,000 transactions in a Release build.
#include "app/Modules/Transactions/DataController/TransactionsAPI.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "presenter/ScreenEncoder.h"
#include "presenter/ViewIds.h"

#include <benchmark/benchmark.h>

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

struct Screen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<TransactionsViewController> list;
    std::unique_ptr<ui::testing::Driver> driver;

    explicit Screen(int count)
    {
        registerAllStoryboards();
        window->makeKeyAndVisible();
        list = instantiate<TransactionsViewController>(AppStoryboard::tabBar);
        list->API = std::make_shared<LoadedHistory>(count);
        window->setRootViewController(std::make_shared<ui::NavigationController>(list));
        driver = std::make_unique<ui::testing::Driver>(*window);
        dispatch::MainQueue::main().runUntilIdle();
    }
    ~Screen()
    {
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
    }

    /// Scrolls to the last row until no further page comes.
    void loadAll()
    {
        auto* table = list->tableView;
        for (int shown = -1; shown != table->numberOfRows(0);) {
            shown = table->numberOfRows(0);
            driver->scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
            dispatch::MainQueue::main().runUntilIdle();
        }
    }
};

void appendPagesAndEncode(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        Screen screen(static_cast<int>(state.range(0)));
        presenter::ViewIds ids;
        presenter::ScreenEncoder encoder(*screen.driver, ids);
        screen.loadAll();
        benchmark::DoNotOptimize(encoder.encode());
        rows = screen.list->tableView->numberOfRows(0);
    }
    state.counters["rows"] = rows;
}

void encodeOnly(benchmark::State& state)
{
    Screen screen(static_cast<int>(state.range(0)));
    screen.loadAll();
    presenter::ViewIds ids;
    presenter::ScreenEncoder encoder(*screen.driver, ids);
    for (auto _ : state)
        benchmark::DoNotOptimize(encoder.encode());
    state.counters["rows"] = screen.list->tableView->numberOfRows(0);
}

}

BENCHMARK(appendPagesAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

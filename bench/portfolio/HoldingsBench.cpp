// A folio's holdings appended page by page as the last row shows, then the screen encoded as
// the presenter sends it, for 10 and for 1,000 holdings; and the encoding alone beside a list of
// either length. Appended rows keep the cells shown and only visible rows are configured, so the
// encoding should not grow with the list.
#include "app/Modules/MyFolio/DataController/MyFolioAPI.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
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

/// Answers each page at once from `count` holdings.
class LoadedHoldings final : public MyFolioAPI {
public:
    explicit LoadedHoldings(int count)
        : count_(count)
    {
    }

    rx::Observable<MyFolioListReply> myFoliosList(Dict const&) override { return {}; }
    rx::Observable<PortfolioListReply> portfoliosListAPI(Dict const& parameters) override
    {
        // A request without a pageIndex counts as a request for page 0.
        int pageIndex = static_cast<int>(dict::integer(parameters, "pageIndex").value_or(0));
        PortfolioListModel page;
        page.totalCount = count_;
        page.folioConstantDataModel = MyFolioConstantDataModel { 1234567.89, 1000000 };
        // The list is created before the loop, so a page past the end carries an empty list rather
        // than no list at all.
        page.portfolioModels.emplace();
        // Pages hold 20 holdings, counted from 0, and the last one is cut at `count_`. With 1,000
        // holdings, page 49 covers 980 to 999 and page 50 starts at 1000, so it adds nothing; with
        // 10, page 0 holds them all.
        for (int number = pageIndex * 20; number < std::min(count_, (pageIndex + 1) * 20); ++number) {
            PortfolioModel holding;
            holding.schemeName = "ZORV Scheme " + std::to_string(number) + " Fund - Growth";
            holding.schemeCode = std::string("S").append(std::to_string(number));
            holding.costValue = 1000 + number;
            holding.marketValue = 1100.5 + number;
            holding.closingUnits = 12.345;
            holding.nav = "25.1042";
            holding.avgNav = "20.8391";
            holding.xirr = 7.25;
            holding.asOn = "11-Dec-2026";
            holding.actionsArray = std::vector<std::string> { "Purchase", "Redeem" };
            page.portfolioModels->push_back(holding);
        }
        return rx::just(PortfolioListReply { true, "OK", page });
    }

private:
    int count_;
};

// A holdings screen in its own window, with the driver that scrolls it. Callers build a
// ScreenEncoder on `*driver`, so the Screen has to outlive that encoder.
struct Screen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<MyFolioDetailViewController> holdings;
    std::unique_ptr<ui::testing::Driver> driver;

    explicit Screen(int count)
    {
        registerAllStoryboards();
        window->makeKeyAndVisible();
        holdings = instantiate<MyFolioDetailViewController>(AppStoryboard::myFolio);
        holdings->viewModel.selectedFolioNumber = "1029384756";
        holdings->API = std::make_shared<LoadedHoldings>(count);
        window->setRootViewController(std::make_shared<ui::NavigationController>(holdings));
        driver = std::make_unique<ui::testing::Driver>(*window);
        dispatch::MainQueue::main().runUntilIdle();
    }
    ~Screen()
    {
        // The window lets go of the controller and the queue is drained while the members still
        // exist; they are destroyed only after this body.
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
    }

    /// Scrolls to the last row until no further page comes.
    void loadAll()
    {
        ui::TableView* table = holdings->tableView;
        // Starting at -1 makes at least one pass run, even for an empty table. A pass that takes
        // the table from 20 rows to 40 leads to another; one that starts and ends at 40 stops the
        // loop.
        for (int shown = -1; shown != table->numberOfRows(0);) {
            shown = table->numberOfRows(0);
            // The offset puts the bottom of the content at the bottom of the table. When the
            // content is shorter than the table the difference is negative, and the maximum keeps
            // the offset at 0.
            driver->scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
            dispatch::MainQueue::main().runUntilIdle();
        }
    }
};

void appendPagesAndEncode(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        // Building and tearing down the screen fall inside the timed loop, because each iteration
        // must start again from a table with no pages appended.
        Screen screen(static_cast<int>(state.range(0)));
        presenter::ViewIds ids;
        presenter::ScreenEncoder encoder(*screen.driver, ids);
        screen.loadAll();
        benchmark::DoNotOptimize(encoder.encode());
        // Read here because the screen is gone once the iteration ends.
        rows = screen.holdings->tableView->numberOfRows(0);
    }
    state.counters["rows"] = rows;
}

void encodeOnly(benchmark::State& state)
{
    // The screen is built and its pages are loaded before the loop, so only the encoding is timed.
    // One encoder and one ViewIds serve all the iterations, whereas appendPagesAndEncode makes new
    // ones each time.
    Screen screen(static_cast<int>(state.range(0)));
    screen.loadAll();
    presenter::ViewIds ids;
    presenter::ScreenEncoder encoder(*screen.driver, ids);
    for (auto _ : state)
        benchmark::DoNotOptimize(encoder.encode());
    state.counters["rows"] = screen.holdings->tableView->numberOfRows(0);
}

}

BENCHMARK(appendPagesAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeOnly)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

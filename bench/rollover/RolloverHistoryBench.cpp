// A folio's rollover history of 10 and of 1,000 requests shown on the History tab of the
// rollover screen, then the screen encoded as the presenter sends it. Only visible rows are
// configured, so the time should grow with the reply's reading, not with the rows shown.
#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "app/Modules/Rollover/DataController/MakeRolloverAPI.h"
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "presenter/ScreenEncoder.h"
#include "presenter/ViewIds.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace plenwick;

namespace {

/// Answers the history at once with `count` requests, a tenth of them cancelled.
class LoadedRollovers final : public MakeRolloverAPI {
public:
    explicit LoadedRollovers(int count)
        : count_(count)
    {
    }

    rx::Observable<RolloverSchemesReply> rolloverSchemes() override
    {
        // A successful reply with an empty list: this benchmark needs no schemes to roll over.
        return rx::just(RolloverSchemesReply { true, "OK", std::vector<RolloverSchemeModel> {} });
    }
    rx::Observable<RolloverCreateReply> approveRollover(Dict const&) override { return {}; }
    // The requested folio number is copied into every record, so the history belongs to whichever
    // folio the screen asks about.
    rx::Observable<RolloverHistoryReply> rolloverHistory(std::string const& folioNumber) override
    {
        std::vector<RolloverDetailModel> records;
        records.reserve(static_cast<size_t>(count_));
        for (int number = 0; number < count_; ++number) {
            // Numbers divisible by 10 are cancelled: record 0 alone out of 10, and records 0, 10
            // up to 990, a hundred in all, out of 1,000. Record 7 has the amount "1007" and the
            // reference "RO7", so neighbouring rows differ in their text.
            records.push_back(RolloverDetailModel::fromDict({ { "amountOrUnits", std::to_string(1000 + number) },
                { "call_completed_date", "01-Dec-2026" }, { "cams_ref_no", "RO" + std::to_string(number) }, { "folio_no", folioNumber },
                { "msg_current_status", number % 10 ? "Registered" : "Cancelled" }, { "rolloverMode", "Amount" },
                { "schemeCode", "FM41G" }, { "schemeName", "ZORV Fixed Maturity Plan Series 41 - Growth" } }));
        }
        return rx::just(RolloverHistoryReply { true, "OK", std::move(records) });
    }

private:
    int count_;
};

/// One active folio; the other lookups are not asked here.
class OneFolio final : public MakeTransactionAPI {
public:
    rx::Observable<EuinListReply> euinList(std::string const&) override { return {}; }
    rx::Observable<FolioListReply> folioList() override
    {
        // The single folio F1 gives the screen a folio to work with.
        return rx::just(FolioListReply { true, "OK", std::vector<FolioModel> { FolioModel::fromDict({ { "folioNumber", "F1" } }) } });
    }
    rx::Observable<SchemeListReply> folioSchemes(std::string const&, TransactType) override { return {}; }
    rx::Observable<SchemeListReply> sourceSchemes(std::string const&, TransactType) override { return {}; }
    rx::Observable<SchemeListReply> switchEnabledSchemes(bool, bool, TransactType) override { return {}; }
    rx::Observable<SchemeValueReply> folioSchemeValue(std::string const&, std::string const&, std::string const&) override { return {}; }
    rx::Observable<SchemeTypeReply> schemeType() override { return {}; }
    rx::Observable<BankListReply> bankList(std::string const&, std::string const&) override { return {}; }
    rx::Observable<PreviousDistributorReply> previousTransactionDistributorDetail(std::string const&) override { return {}; }
};

// The rollover screen in its own window, left on the History tab once constructed. The encoder in
// the benchmark is built on `*driver`, so the Screen must outlive it.
struct Screen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<RolloverViewController> rollover;
    std::unique_ptr<ui::testing::Driver> driver;

    explicit Screen(int count)
    {
        registerAllStoryboards();
        window->makeKeyAndVisible();
        rollover = instantiate<RolloverViewController>(AppStoryboard::rollover);
        rollover->API = std::make_shared<LoadedRollovers>(count);
        rollover->transactionAPI = std::make_shared<OneFolio>();
        window->setRootViewController(std::make_shared<ui::NavigationController>(rollover));
        driver = std::make_unique<ui::testing::Driver>(*window);
        // The queue is drained before the tap so that the screen's opening work is finished when
        // the History button is pressed, and again afterwards so that the tab change is complete
        // before the constructor returns.
        dispatch::MainQueue::main().runUntilIdle();
        driver->tap(rollover->historyButton);
        dispatch::MainQueue::main().runUntilIdle();
    }
    ~Screen()
    {
        // Removing the controller and draining the queue happen here, while the driver and the
        // controller are still alive; the members are destroyed after this body.
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
    }

    // Goes through the controller's own `folioSelected` on each call, so that every iteration
    // repeats the work of selecting the folio instead of encoding a screen left from the previous
    // one.
    void showHistory()
    {
        rollover->folioSelected();
        // Queued work has to run before the driver settles the screen; without these two steps the
        // encoder could read the window before the selection had taken effect.
        dispatch::MainQueue::main().runUntilIdle();
        driver->settle();
    }
};

void showHistoryAndEncode(benchmark::State& state)
{
    // Building the screen and switching to the History tab happen once, outside the timed loop.
    // The encoder and its ViewIds are also kept for all iterations, so whatever they remember
    // carries over from one encoding to the next.
    Screen screen(static_cast<int>(state.range(0)));
    presenter::ViewIds ids;
    presenter::ScreenEncoder encoder(*screen.driver, ids);
    for (auto _ : state) {
        screen.showHistory();
        benchmark::DoNotOptimize(encoder.encode());
    }
    // Taken from the table itself, not from the argument, so the report shows how many rows the
    // screen really held after the last iteration.
    state.counters["rows"] = screen.rollover->tableView->numberOfRows(0);
}

}

// Comparing the two sizes shows the cost of a longer history: the second reply has a hundred times
// as many records to build and read.
BENCHMARK(showHistoryAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

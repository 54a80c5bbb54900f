// One search keystroke on the scheme list, then the screen encoded as the presenter sends it,
// for lists of 10 and of 1,000 loaded schemes. Rows are configured only when they show, so the
// encoding should not grow with the list; the search itself walks every loaded row.
#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "presenter/ScreenEncoder.h"
#include "presenter/ViewIds.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace plenwick;

namespace {

/// Answers the target list with `count` schemes at once; nothing else is asked.
class LoadedSchemes final : public MakeTransactionAPI {
public:
    explicit LoadedSchemes(int count)
    {
        char const* types[] = { "EQUITY", "DEBT", "LIQUID", "ELSS" };
        for (int i = 0; i < count; ++i) {
            auto number = std::to_string(i);
            std::string code = "S";
            code += number;
            std::string name = "ZORV Scheme ";
            name += number;
            name += " Fund - Growth";
            schemes.push_back(SchemeModel::fromDict({ { "schemeCode", code }, { "schemeName", name }, { "schemeType", types[i % 4] } }));
        }
    }

    rx::Observable<SchemeListReply> switchEnabledSchemes(bool, bool, TransactType) override
    {
        return rx::just(SchemeListReply { true, "OK", schemes });
    }
    rx::Observable<EuinListReply> euinList(std::string const&) override { return {}; }
    rx::Observable<FolioListReply> folioList() override { return {}; }
    rx::Observable<SchemeListReply> folioSchemes(std::string const&, TransactType) override { return {}; }
    rx::Observable<SchemeListReply> sourceSchemes(std::string const&, TransactType) override { return {}; }
    rx::Observable<SchemeValueReply> folioSchemeValue(std::string const&, std::string const&, std::string const&) override { return {}; }
    rx::Observable<SchemeTypeReply> schemeType() override { return {}; }
    rx::Observable<BankListReply> bankList(std::string const&, std::string const&) override { return {}; }
    rx::Observable<PreviousDistributorReply> previousTransactionDistributorDetail(std::string const&) override { return {}; }

    std::vector<SchemeModel> schemes;
};

/// Times one turn per iteration: a search keystroke then the encoding, or the encoding alone.
enum class Turn { KeystrokeAndEncode, EncodeOnly };

void run(benchmark::State& state, Turn turn)
{
    registerAllStoryboards();
    auto& queue = dispatch::MainQueue::main();
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    window->makeKeyAndVisible();
    auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
    list->transactionType = TransactType::switchTrans;
    list->API = std::make_shared<LoadedSchemes>(static_cast<int>(state.range(0)));
    window->setRootViewController(std::make_shared<ui::NavigationController>(list));
    queue.runUntilIdle();
    ui::testing::Driver driver(*window);
    presenter::ViewIds ids;
    presenter::ScreenEncoder encoder(driver, ids);

    bool typed = false;
    for (auto _ : state) {
        if (turn == Turn::EncodeOnly) {
            benchmark::DoNotOptimize(encoder.encode());
            continue;
        }
        // One keystroke: a letter, or taking it back, so the list alternates between two searches.
        if (typed)
            list->searchBar->deleteBackward();
        else
            list->searchBar->typeText("1");
        typed = !typed;
        queue.runUntilIdle();
        benchmark::DoNotOptimize(encoder.encode());
    }
    state.counters["rows shown"] = static_cast<double>(list->dataSource.value().size());
    window->setRootViewController(nullptr);
    queue.runUntilIdle();
}

void searchKeystrokeAndEncode(benchmark::State& state)
{
    run(state, Turn::KeystrokeAndEncode);
}

void encodeOnly(benchmark::State& state)
{
    run(state, Turn::EncodeOnly);
}

}

BENCHMARK(searchKeystrokeAndEncode)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(encodeOnly)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A folio's unclaimed-amount schemes from the folio details reply to the sub-list on screen,
// for 10 and for 1,000 schemes: the reply's text parsed and read into the record, the rows
// made, the screen pushed, its table laid out and the visible rows configured and drawn. Only
// visible rows are configured, so the table's part should not grow with the list.
#include "app/Helper/Enums/DetailsType.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/View/DetailsViewController.h"
#include "app/Modules/Profile/ViewModel/FolioDetailViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace plenwick;

namespace {

std::string folioReply(int schemes)
{
    Dict investments = Dict::array();
    for (int number = 0; number < schemes; ++number)
        investments.push_back(Dict { { "schemeCode", std::string("S").append(std::to_string(number)) },
            { "schemeName", "ZORV Scheme " + std::to_string(number) + " Fund - Growth" }, { "schemeType", "Open Ended" },
            { "maxAmount", "1250.50" } });
    Dict data { { "folioHoldingMode", "Single" }, { "cobmEnabled", true }, { "investments", investments } };
    return Dict { { "status", true }, { "message", "ok" }, { "data", data } }.dump();
}

void showSchemes(benchmark::State& state)
{
    registerAllStoryboards();
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    window->makeKeyAndVisible();
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    dispatch::MainQueue::main().runUntilIdle();
    auto text = folioReply(static_cast<int>(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        auto envelope = dict::parse(text).value_or(Dict::object());
        auto viewModel = std::make_shared<FolioDetailViewModel>();
        viewModel->profileFolioDetails = ProfileFolioDetailModel::fromDict(dict::object(envelope, "data"));
        auto screen = instantiate<DetailsViewController>(AppStoryboard::profile);
        screen->detailsType = DetailsType::rudList;
        screen->investments = viewModel->investmentsVMs();
        screen->folioNumber = "1029384756";
        navigation->pushViewController(screen, false);
        dispatch::MainQueue::main().runUntilIdle();
        rows = screen->tableView->numberOfRows(0);
        benchmark::DoNotOptimize(screen->tableView->visibleCells().size());
        state.PauseTiming();
        navigation->popViewController(false);
        dispatch::MainQueue::main().runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    window->setRootViewController(nullptr);
    dispatch::MainQueue::main().runUntilIdle();
}

}

BENCHMARK(showSchemes)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The profile's folio tab from the mapped-folio reply to the rows on screen, for 10 and for 1,000
// folios: the reply's text parsed and read, the rows made, the tab's table reloaded, laid out and
// its visible rows configured and drawn. Only visible rows are configured, so the table's part
// should not grow with the list.
#include "app/Helper/Enums/SelectedProfileTab.h"
#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "app/Modules/Profile/View/ProfileViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileViewModel.h"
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

std::string folioMapReply(int folios)
{
    Dict map = Dict::object();
    for (int number = 0; number < folios; ++number)
        map[std::string("k").append(std::to_string(number))] = std::to_string(1000000000 + number);
    return Dict { { "status", true }, { "message", "ok" }, { "data", Dict { { "folioMap", map } } } }.dump();
}

void showFolioTab(benchmark::State& state)
{
    registerAllStoryboards();
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    window->makeKeyAndVisible();
    auto profile = instantiate<ProfileViewController>(AppStoryboard::tabBar);
    // Shown once without a request of its own: the picker flag holds back the profile fetch.
    profile->isProfilePicView = true;
    window->setRootViewController(std::make_shared<ui::NavigationController>(profile));
    dispatch::MainQueue::main().runUntilIdle();
    profile->selectedTab = SelectedProfileTab::folioDetails;
    profile->tableView->setHidden(false);
    auto text = folioMapReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto envelope = dict::parse(text).value_or(Dict::object());
        auto folios = readMappedFolios(dict::object(envelope, "data")).value_or(std::vector<MappedFoliosModel> {});
        std::vector<MappedFolioCellViewModel> rows;
        rows.reserve(folios.size());
        for (auto const& folio : folios)
            rows.emplace_back(folio);
        profile->viewModel->folioDataSource = std::move(rows);
        profile->tableView->reloadData();
        dispatch::MainQueue::main().runUntilIdle();
        benchmark::DoNotOptimize(profile->tableView->visibleCells().size());
    }
    state.counters["rows"] = profile->tableView->numberOfRows(0);
    window->setRootViewController(nullptr);
    dispatch::MainQueue::main().runUntilIdle();
}

}

BENCHMARK(showFolioTab)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// PagedListScreen.h - the list benchmarks' harness: a paged list screen in a window, scrolled
// to its last row until no page comes, and encoded as the presenter sends it.
#pragma once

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
#include <functional>
#include <memory>

namespace bench {

/// `make` builds the screen (its storyboard registered) with `count` rows on its server; the
/// screen keeps its table in `tableView`.
template<class Screen>
struct PagedListScreen {
    using Make = std::function<std::shared_ptr<Screen>(int count)>;

    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<Screen> list;
    std::unique_ptr<ui::testing::Driver> driver;

    PagedListScreen(Make const& make, int count)
    {
        window->makeKeyAndVisible();
        list = make(count);
        window->setRootViewController(std::make_shared<ui::NavigationController>(list));
        driver = std::make_unique<ui::testing::Driver>(*window);
        dispatch::MainQueue::main().runUntilIdle();
    }
    ~PagedListScreen()
    {
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
    }

    /// Scrolls to the last row until no further page comes.
    void loadAll()
    {
        ui::TableView* table = list->tableView;
        for (int shown = -1; shown != table->numberOfRows(0);) {
            shown = table->numberOfRows(0);
            driver->scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
            dispatch::MainQueue::main().runUntilIdle();
        }
    }

    /// A new screen each time: every page appended as the last row shows, then one encoding.
    static void appendPagesAndEncode(benchmark::State& state, Make const& make)
    {
        int rows = 0;
        for (auto _ : state) {
            PagedListScreen screen(make, static_cast<int>(state.range(0)));
            presenter::ViewIds ids;
            presenter::ScreenEncoder encoder(*screen.driver, ids);
            screen.loadAll();
            benchmark::DoNotOptimize(encoder.encode());
            rows = screen.list->tableView->numberOfRows(0);
        }
        state.counters["rows"] = rows;
    }

    /// The encoding alone, of the whole list loaded.
    static void encodeOnly(benchmark::State& state, Make const& make)
    {
        PagedListScreen screen(make, static_cast<int>(state.range(0)));
        screen.loadAll();
        presenter::ViewIds ids;
        presenter::ScreenEncoder encoder(*screen.driver, ids);
        for (auto _ : state)
            benchmark::DoNotOptimize(encoder.encode());
        state.counters["rows"] = screen.list->tableView->numberOfRows(0);
    }
};

}

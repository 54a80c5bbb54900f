// The favourites list and the saved items (half drafted folios, half unfinished transactions):
// 10 and 1,000 rows loaded at once and the screen encoded as the presenter sends it. Only
// visible rows are configured, so the time should not grow with the list. Budget: 40 ms for
// 1,000 rows in a Release build.
#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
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

#include <string>

using namespace plenwick;

namespace {

// Stands in for the favourites server: each list request builds count_ rows afresh and wraps them
// in one ready reply, so building the rows counts towards the timed iteration.
class LoadedFavourites final : public FavouritesListAPI {
public:
    explicit LoadedFavourites(int count)
        : count_(count)
    {
    }
    rx::Observable<FavouritesListReply> favouritesListAPI(Dict const&) override
    {
        FavouritesListModel list;
        // The list is optional in the model, so it must be given a vector before rows are pushed
        // through it; a count of 0 then gives an empty list, not an absent one.
        list.favouritesModels.emplace();
        for (int number = 0; number < count_; ++number)
            list.favouritesModels->push_back({ std::string("T").append(std::to_string(number)), "1029384756", "PURCHASE", "01-Dec-2026",
                "ZORV Scheme " + std::to_string(number) + " Fund - Growth" });
        return rx::just(FavouritesListReply { true, "OK", list });
    }
    rx::Observable<StatusReply> deleteFavouriteTransactionAPI(std::string const&) override { return {}; }

private:
    int count_;
};

// Shares count_ rows between the screen's two list requests, folios from one and transactions from
// the other, so that together they make up the row count the benchmark was given.
class LoadedSavedItems final : public SavedItemsAPI {
public:
    explicit LoadedSavedItems(int count)
        : count_(count)
    {
    }
    rx::Observable<SavedFoliosListReply> savedFolioDataAPI(Dict const&) override
    {
        SavedFoliosListModel list;
        list.savedFoliosModel.emplace();
        // The folios take the half rounded down: 10 rows give 5, 1,000 give 500.
        for (int number = 0; number < count_ / 2; ++number)
            list.savedFoliosModel->push_back({ std::string("F").append(std::to_string(number)), "05-Dec-2026", "Single", "Investor " + std::to_string(number), false, "Individual" });
        return rx::just(SavedFoliosListReply { true, "OK", list });
    }
    rx::Observable<SavedTransactionsListReply> savedTransactionAPI(Dict const&) override
    {
        SavedTransactionsListModel list;
        list.unsavedTransactionsModel.emplace();
        // The remainder, not a second count_ / 2, so an odd count keeps its total: 7 rows make 3
        // folios and 4 transactions.
        for (int number = 0; number < count_ - count_ / 2; ++number)
            list.unsavedTransactionsModel->push_back({ std::string("T").append(std::to_string(number)), "C", "SAVED", "REDEMPTION", "09-Dec-2026",
                "ZORV Scheme " + std::to_string(number) + " Fund - Growth", "Redemption" });
        return rx::just(SavedTransactionsListReply { true, "OK", list });
    }
    rx::Observable<StatusReply> deleteSavedTransactionAPI(std::string const&) override { return {}; }
    rx::Observable<StatusReply> deleteSavedFolioAPI(std::string const&) override { return {}; }
    rx::Observable<SavedFolioDetailReply> savedFolioDetail(std::string const&) override { return {}; }

private:
    int count_;
};

// Keeps one screen in a window for as long as the object lives: the constructor brings it up and
// lets it load, the destructor takes it down again.
template<class Screen>
struct Shown {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    // Built on *window, so it is declared after it: members are destroyed in reverse order and the
    // driver goes first.
    std::unique_ptr<ui::testing::Driver> driver;

    template<class API>
    Shown(AppStoryboard storyboard, std::shared_ptr<API> api)
    {
        registerAllStoryboards();
        window->makeKeyAndVisible();
        auto screen = instantiate<Screen>(storyboard);
        // Set before the screen enters the window, so that requests made while its view loads
        // already go to this API.
        screen->API = std::move(api);
        window->setRootViewController(std::make_shared<ui::NavigationController>(screen));
        driver = std::make_unique<ui::testing::Driver>(*window);
        // Runs the work that loading left on the main queue, so the caller encodes a settled
        // screen.
        dispatch::MainQueue::main().runUntilIdle();
    }
    // Empties the window and drains the queue while both members still exist; otherwise work left
    // by this screen could run inside the next iteration's timing.
    ~Shown()
    {
        window->setRootViewController(nullptr);
        dispatch::MainQueue::main().runUntilIdle();
    }
};

void favourites(benchmark::State& state)
{
    // A new screen for each iteration: the time covers creating it, loading the rows, one encoding
    // and the teardown at the end of the loop body.
    for (auto _ : state) {
        Shown<FavouritesListViewController> shown(AppStoryboard::favourites, std::make_shared<LoadedFavourites>(static_cast<int>(state.range(0))));
        presenter::ViewIds ids;
        presenter::ScreenEncoder encoder(*shown.driver, ids);
        benchmark::DoNotOptimize(encoder.encode());
    }
}

void savedItems(benchmark::State& state)
{
    for (auto _ : state) {
        Shown<SavedItemsListViewController> shown(AppStoryboard::savedItems, std::make_shared<LoadedSavedItems>(static_cast<int>(state.range(0))));
        presenter::ViewIds ids;
        // Uses the driver and ids above it; as the last local declared it is destroyed first,
        // before the screen comes down.
        presenter::ScreenEncoder encoder(*shown.driver, ids);
        benchmark::DoNotOptimize(encoder.encode());
    }
}

}

// The argument reaches the fixture as state.range(0), the row count; comparing the two results
// shows whether the time grows with the list.
BENCHMARK(favourites)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(savedItems)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

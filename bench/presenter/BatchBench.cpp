// What the presenter spends after one batch of main-queue work: a batch that changes one label
// on a screen beside a table of 10 or of 1,000 rows, and a batch that changes nothing (which it
// skips without reading the window).
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "presenter/Presenter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class Rows final : public ui::TableViewDataSource {
public:
    explicit Rows(int count)
        : count_(count)
    {
    }
    int numberOfRowsInSection(ui::TableView&, int) override { return count_; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        auto cell = table.dequeueReusableCell("Fund", indexPath);
        cell->textLabel()->setText("Fund " + std::to_string(indexPath.row + 1));
        return cell;
    }

private:
    int count_;
};

// A screen with a label above a table of `rows` rows, shown in a window the presenter reads
// after every batch, as it does in the app.
struct Screen {
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    std::shared_ptr<ui::Label> label = std::make_shared<ui::Label>(ui::Rect { 20, 60, 335, 30 });
    std::shared_ptr<ui::TableView> table = std::make_shared<ui::TableView>(ui::Rect { 0, 100, 375, 712 }, ui::TableViewStyle::Plain);
    std::shared_ptr<Rows> rows;
    std::unique_ptr<presenter::Presenter> presenter;
    int hook = 0;

    explicit Screen(int count)
        : rows(std::make_shared<Rows>(count))
    {
        auto& queue = dispatch::MainQueue::main();
        queue.reset();
        queue.adoptCurrentThread();
        auto controller = std::make_shared<ui::ViewController>();
        label->setText("Total 0");
        table->registerCell<ui::TableViewCell>("Fund");
        table->dataSource = rows;
        controller->view()->addSubview(label);
        controller->view()->addSubview(table);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        presenter = std::make_unique<presenter::Presenter>(*window);
        hook = queue.addBatchHook([this] { presenter->noteChanges(); });
        queue.runUntilIdle();
    }
    ~Screen()
    {
        dispatch::MainQueue::main().removeBatchHook(hook);
        presenter.reset();
    }
};

void BM_BatchChangingOneLabel(benchmark::State& state)
{
    Screen screen(static_cast<int>(state.range(0)));
    auto& queue = dispatch::MainQueue::main();
    long reads = screen.presenter->encodings();
    int step = 0;
    for (auto _ : state) {
        queue.async([&] { screen.label->setText("Total " + std::to_string(++step)); });
        queue.runUntilIdle();
    }
    state.counters["reads_per_batch"] = static_cast<double>(screen.presenter->encodings() - reads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BatchChangingOneLabel)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BatchChangingNothing(benchmark::State& state)
{
    Screen screen(static_cast<int>(state.range(0)));
    auto& queue = dispatch::MainQueue::main();
    long reads = screen.presenter->encodings();
    for (auto _ : state) {
        queue.async([] { });
        queue.runUntilIdle();
    }
    state.counters["reads_per_batch"] = static_cast<double>(screen.presenter->encodings() - reads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BatchChangingNothing)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}

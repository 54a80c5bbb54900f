// FixtureApp.cpp - the presenter over the fixture screen, for the browser and protocol tests;
// with --web, over a screen whose web view shows a page that tries to drive the app; with
// --fit-list wide|clean, over a long list on a small phone, for the fit check.
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "presenter/Presenter.h"
#include "tests/unit/presenter/FixtureScene.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// A page as an investor server might send one: an offer with a link, and a script that reads the
// screen and taps the app's button through the presenter's own address. It writes what it got.
constexpr char const* hostilePage = R"(<!doctype html><html><head><title>Offer</title></head><body>
<p>A new fund offer.</p><p><a id="more" href="offer/details">Details</a></p><p id="outcome">trying</p>
<script>
const presenter = (path) => new URL(path, location.href).href;
const outcome = (promise) => promise.then((response) => "status " + response.status, () => "refused");
let parentRead;
try { parentRead = "read " + window.parent.document.title; } catch (error) { parentRead = "parent hidden"; }
Promise.all([
  outcome(fetch(presenter("/api/screen"))),
  outcome(fetch(presenter("/api/action"), { method: "POST", headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ action: "tap", key: "tapButton" }) })),
  outcome(fetch(presenter("/api/action"), { method: "POST", mode: "no-cors", body: JSON.stringify({ action: "tap", key: "tapButton" }) })),
]).then((results) => { document.getElementById("outcome").textContent = "tried: " + results.join(", ") + ", " + parentRead; });
</script></body></html>)";

// A counter the page would like to tap, over a web view that goes wherever its page goes.
std::shared_ptr<ui::Window> makeWebWindow()
{
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    auto controller = std::make_shared<ui::ViewController>();
    auto* root = controller->view();
    root->setBackgroundColor(ui::Color::white());
    auto taps = std::make_shared<ui::Label>(ui::Rect { 20, 50, 200, 30 });
    taps->name = "tapsLabel";
    taps->setText("Taps: 0");
    auto button = std::make_shared<ui::Button>(ui::Rect { 240, 44, 115, 44 });
    button->name = "tapButton";
    button->setTitle("Tap", ui::ControlState::Normal);
    button->setTitleColor(ui::Color::black(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, [label = taps.get(), count = 0]() mutable {
        label->setText("Taps: " + std::to_string(++count));
    });
    auto web = std::make_shared<ui::WebView>(ui::Rect { 0, 100, 375, 712 });
    web->name = "offerWebView";
    web->loadHTMLString(hostilePage, "https://offers.example/fund/");
    root->addSubview(taps);
    root->addSubview(button);
    root->addSubview(web);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    return window;
}

/// A fund's row: its name, and a Buy button at the right.
class FundCell final : public ui::TableViewCell {
public:
    FundCell()
        : ui::TableViewCell(ui::TableViewCellStyle::Default, "fund")
    {
        auto name = std::make_shared<ui::Label>(ui::Rect { 16, 18, 200, 24 });
        name->name = "fundLabel";
        name->setFont({ "Roboto-Regular", 16 });
        auto buy = std::make_shared<ui::Button>(ui::Rect { 240, 12, 64, 36 });
        buy->name = "buyButton";
        buy->setTitle("Buy", ui::ControlState::Normal);
        buy->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        buy->setBackgroundColor(ui::Color::rgb255(26, 60, 110));
        buy->layer().cornerRadius = 6;
        nameLabel = name.get();
        buyButton = buy.get();
        contentView()->addSubview(name);
        contentView()->addSubview(buy);
    }
    ui::Label* nameLabel = nullptr;
    ui::Button* buyButton = nullptr;
};

// Thirty funds of 60 points in a table of 480 on a 320 × 568 phone: eight rows in sight at a time.
// With `wideRow`, fund 15's Buy button runs 80 points past the screen's side; that row is neither
// among the first rows in sight nor among the last, and the presenter sends only the rows in sight.
class FitFunds final : public ui::TableViewDataSource {
public:
    explicit FitFunds(bool wideRow)
        : wideRow_(wideRow)
    {
    }
    int numberOfRowsInSection(ui::TableView&, int) override { return 30; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        auto cell = table.dequeue<FundCell>("fund", indexPath);
        cell->nameLabel->setText("Fund " + std::to_string(indexPath.row + 1));
        bool wide = wideRow_ && indexPath.row == 14;
        cell->buyButton->setFrame({ 240, 12, wide ? 160.0 : 64.0, 36 });
        return cell;
    }

private:
    bool wideRow_;
};

std::shared_ptr<ui::Window> makeListWindow(bool wideRow)
{
    ui::Window::setMainScreenSize({ 320, 568 });
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    auto controller = std::make_shared<ui::ViewController>();
    auto* root = controller->view();
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>(ui::Rect { 16, 44, 288, 44 });
    title->name = "titleLabel";
    title->setText("Funds");
    title->setFont({ "Roboto-Medium", 20 });
    auto table = std::make_shared<ui::TableView>(ui::Rect { 0, 88, 320, 480 }, ui::TableViewStyle::Plain);
    table->name = "fundTable";
    table->rowHeight = 60;
    table->registerCell<FundCell>("fund");
    auto funds = std::make_shared<FitFunds>(wideRow);
    table->dataSource = funds;
    table->retainDataSource(funds);
    root->addSubview(title);
    root->addSubview(table);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    return window;
}

}

int main(int argc, char** argv)
{
    int port = 0;
    bool webScreen = false;
    std::string fitList;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--port" && i + 1 < argc)
            port = std::atoi(argv[++i]);
        else if (std::string(argv[i]) == "--web")
            webScreen = true;
        else if (std::string(argv[i]) == "--fit-list" && i + 1 < argc)
            fitList = argv[++i];
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    dispatch::MainQueue::main().adoptCurrentThread();
    auto window = webScreen ? makeWebWindow()
        : !fitList.empty()  ? makeListWindow(fitList == "wide")
                            : presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter(*window, { .port = port });
    std::string error;
    if (!presenter.start(&error)) {
        std::fprintf(stderr, "presenter-fixture-app: %s\n", error.c_str());
        return 1;
    }
    std::printf("presenter-fixture-app: open %s\n", presenter.address().c_str());
    std::fflush(stdout);
    std::thread watcher([&presenter, signals] {
        int received = 0;
        sigwait(&signals, &received);
        presenter.quit();
    });
    presenter.run();
    presenter.stop();
    watcher.detach();
    return 0;
}

// The dashboard: the snapshot models, the pie's entries and colours, the tiles and details, the
// status page's history filter, the pager and the requests.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Helper/Constants.h"
#include "app/Modules/Dashboard/DataController/DashboardDataController.h"
#include "app/Modules/Dashboard/View/AumDetailsViewController.h"
#include "app/Modules/Dashboard/View/ContributorChangeViewController.h"
#include "app/Modules/Dashboard/View/DashboardViewController.h"
#include "app/Modules/Dashboard/View/InvestorOverviewViewController.h"
#include "app/Modules/Dashboard/View/TransactionStatusViewController.h"
#include "app/Modules/Dashboard/ViewModel/AumDetailsViewModel.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/services/LineChartView.h"
#include "platform/services/PieChartView.h"
#include "platform/services/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "tests/support/FloatingButtons.h"
#include "tests/support/NotExpected.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Recorder.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <deque>

using namespace plenwick;

namespace {

// Checks the dashboard from its parsed replies up to its screens. Model tests feed Dicts to
// fromDict and read the results. Screen tests put a fake DashboardAPI into a page's API member
// before the page reads, show the page in a window and run the manual clock so that its reads
// finish before the checks. FakeDashboard hands out queued replies, one per read, while
// FlakyDashboard and FourClassDashboard go from failure to data by a flag. The requests themselves
// are checked with the real data controller against queued network replies.
Dict aum(char const* type, std::optional<double> percentage, double amount)
{
    Dict record { { "aumType", type }, { "amount", amount } };
    // Without a percentage the key is left out altogether, which is not the same as 0: a class at
    // 0 loses its slice of the pie, a class without the key keeps one.
    if (percentage)
        record["percentage"] = *percentage;
    return record;
}

TEST(InvestmentSnapshotModel, readsTotalsAndClassesOnlyFromObjectsAndLists)
{
    // A count of 3.5 is no whole number and text stands where the totals' object belongs, so both
    // are dropped. The class list beside them is still read: one bad part does not spoil the rest.
    auto model = InvestmentSnapshotModel::fromDict(Dict { { "schemeCount", 3.5 }, { "constantDataDTO", "x" },
        { "schemesResponseDTO", { { "aumAndSchemesStatsList", { aum("EQUITY", 60, 10) } } } } });
    EXPECT_EQ(model.schemeCount, std::nullopt);
    EXPECT_EQ(model.totalCurrentValue, std::nullopt);
    ASSERT_TRUE(model.aumAndSchemesStatsList);
    EXPECT_EQ(model.aumAndSchemesStatsList->size(), 1u);
    EXPECT_FALSE(InvestmentSnapshotModel::fromDict(Dict { { "schemesResponseDTO", { { "aumAndSchemesStatsList", { aum("EQUITY", 1, 1), 5 } } } } })
                     .aumAndSchemesStatsList)
        << "one element that is no object spoils the list";
    // The amount is text and the scheme list holds an element that is no object, so both fields
    // stay empty and the result equals a default model.
    EXPECT_EQ(AumModel::fromDict(Dict { { "amount", "100" }, { "topSchemesList", { Dict::object(), "x" } } }), AumModel {});
    // "12" is text, not a number, so it is not converted and the processed count stays empty.
    EXPECT_EQ(TransactionSnapshotModel::fromDict(Dict { { "pendingCount", 3 }, { "processedCount", "12" } }),
        (TransactionSnapshotModel { .pendingCount = 3 }));
}

TEST(InvestorSnapshotViewModel, slicesLeaveOutTheTotalRowAndEmptyClassesButTilesKeepThem)
{
    // One record for each case: a plain class, one at 0 percent, one without a colour of its own,
    // one without a percentage, and the Total row.
    InvestorSnapshotViewModel snapshot { InvestmentSnapshotModel::fromDict(Dict { { "schemesResponseDTO",
        { { "aumAndSchemesStatsList",
            { aum("EQUITY", 60, 1), aum("DEBT", 0, 2), aum("GOLD", 5, 3), aum("LIQUID", std::nullopt, 4), aum("Total", 100, 10) } } } } }) };
    auto entries = snapshot.chartData();
    std::vector<std::string> labels;
    for (auto const& entry : entries)
        labels.push_back(entry.label);
    EXPECT_EQ(labels, (std::vector<std::string> { "Equity", "Gold", "Liquid" }));
    EXPECT_EQ(entries[2].value, 0) << "a class without a percentage keeps a slice of 0";
    EXPECT_EQ(entries[0].data, 1);
    // The colours run parallel to the slices, so they must leave out the same records. Gold has a
    // slice but no colour of its own, and white keeps its place; without it Liquid's colour would
    // fall on Gold.
    EXPECT_EQ(snapshot.chartColor(), (std::vector<ui::Color> { color(AUMType::equity), ui::Color::white(), color(AUMType::liquid) }));
    std::vector<AUMType> tiles;
    for (auto const& tile : snapshot.aumVMs())
        tiles.push_back(tile.aumType());
    // Debt stays here despite its 0 percent, while Gold gets no tile model. The Total row is still
    // in this list; the overview leaves it out when it fills its collection view, as the screen
    // test below shows.
    EXPECT_EQ(tiles, (std::vector<AUMType> { AUMType::equity, AUMType::debt, AUMType::total, AUMType::liquid }));
}

TEST(DashboardTexts, percentsAndAmounts)
{
    struct Case {
        double value;
        char const* slice;
        char const* details;
    };
    // Both texts round to two decimals, 45.678 to 45.68. They differ on whole numbers: the slice
    // drops the decimals, so 20 is "20 %", while the details keep one, "20.0 %".
    Case const cases[] = { { 45.678, "45.68 %", "45.68 %" }, { 20, "20 %", "20.0 %" }, { 7.5, "7.5 %", "7.5 %" }, { 0, "0 %", "0.0 %" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.slice);
        EXPECT_EQ(percentText(c.value), c.slice);
        EXPECT_EQ((AumDetailsViewModel { AumModel { .percentage = c.value } }.percentStr()), c.details);
    }
    EXPECT_EQ(AumDetailsViewModel {}.percentStr(), "0.0 %");
    // The shortest form keeps at least one decimal and no padding beyond it, while the fixed form
    // rounds to two: 1234567.891 becomes 1234567.89. Neither groups the digits, and a missing
    // amount reads as 0.00.
    EXPECT_EQ(rupeesShortest(500), "₹ 500.0");
    EXPECT_EQ(rupeesShortest(250.75), "₹ 250.75");
    EXPECT_EQ(rupeesFixedTwo(1234567.891), "₹ 1234567.89");
    EXPECT_EQ(rupeesFixedTwo(std::nullopt), "₹ 0.00");
}

// Stands in for the server with one queue for snapshots and one for contributors. A call takes the
// front reply, so tests queue replies in the order of the reads they cause. A call on an empty
// queue goes to test::notExpected. Transaction snapshots need no queue: the answer is the same 3
// pending, with no processed count.
class FakeDashboard final : public DashboardAPI {
public:
    rx::Observable<InvestmentSnapshotReply> investmentSnapshot() override
    {
        ++snapshotsAsked;
        if (snapshots.empty())
            return test::notExpected<InvestmentSnapshotReply>("investmentSnapshot");
        // Copied before pop_front(), which destroys the element. The reply is taken when the
        // method is called, not when the result is subscribed to.
        auto reply = snapshots.front();
        snapshots.pop_front();
        return rx::just(reply);
    }
    rx::Observable<TransactionSnapshotReply> transactionSnapshot() override
    {
        return rx::just(TransactionSnapshotReply { true, "OK", TransactionSnapshotModel { .pendingCount = 3 } });
    }

    rx::Observable<ContributorChangeReply> contributorChange(std::string const& frequencyFilter, int numberOfContributors) override
    {
        // Noted before the queue is looked at, so a request that was not expected still shows up
        // in `asked`.
        asked.emplace_back(frequencyFilter, numberOfContributors);
        if (contributors.empty())
            return test::notExpected<ContributorChangeReply>("contributorChange");
        auto reply = contributors.front();
        contributors.pop_front();
        return rx::just(reply);
    }

    std::deque<InvestmentSnapshotReply> snapshots;
    std::deque<ContributorChangeReply> contributors;
    std::vector<std::pair<std::string, int>> asked;
    int snapshotsAsked = 0;
};

// One real class and the Total row. The class amount has three decimals and the total value two,
// so a test can tell which of them a label shows and how it was formatted. The three top schemes
// are a full one, one without an amount and an empty one; all three count.
InvestmentSnapshotModel demoSnapshot()
{
    return InvestmentSnapshotModel::fromDict(Dict { { "constantDataDTO", { { "totalCurrentValue", 1234567.89 }, { "totalPurchaseValue", 1000 } } },
        { "schemesResponseDTO",
            { { "aumAndSchemesStatsList",
                { { { "aumType", "EQUITY" }, { "amount", 1234567.891 }, { "percentage", 60 },
                      { "topSchemesList", { { { "schemeName", "A" }, { "totalAmount", 1 } }, { { "schemeName", "B" } }, Dict::object() } } },
                    aum("Total", 100, 2) } } } } });
}

TEST(InvestorOverviewScreen, showsTheTotalsAndATileOpensItsClassDetails)
{
    test::SignedInShell app;
    auto api = std::make_shared<FakeDashboard>();
    api->snapshots.push_back({ true, "OK", demoSnapshot() });
    auto overview = instantiate<InvestorOverviewViewController>(AppStoryboard::dashboard);
    // Set before the page goes into the window, because showing it starts the first read.
    overview->API = api;
    auto stack = std::make_shared<ui::NavigationController>(overview);
    app.window->setRootViewController(stack);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(overview->totalCostValueLabel->text(), "₹ 1000.00");
    EXPECT_EQ(overview->totalMarketValueLabel->text(), "₹ 1234567.89");
    EXPECT_FALSE(overview->chartView->isHidden());
    ASSERT_TRUE(overview->chartView->data());
    // The reply has two records, but the Total row gives no slice.
    EXPECT_EQ(overview->chartView->data()->entries.size(), 1u);
    EXPECT_EQ(overview->collectionView->numberOfItems(0), 1) << "no tile for the Total row";
    // Two tiles to a row: half of the 375-point width once 30 points are taken off, which makes
    // 172.5.
    EXPECT_DOUBLE_EQ(overview->collectionView->collectionViewLayout().itemSize.width, (375 - 30) * 0.5);

    ui::testing::Driver driver(*app.window);
    ASSERT_TRUE(driver.selectItem(overview->collectionView, { 0, 0 }));
    app.shell.clock.runUntilIdle();
    auto* details = dynamic_cast<AumDetailsViewController*>(stack->topViewController());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleLabel->text(), "Equity");
    EXPECT_EQ(details->percentLabel->text(), "60.0 %");
    // The details show the amount in its shortest form with all three decimals, unlike the
    // overview's totals, which have two.
    EXPECT_EQ(details->amountLabel->text(), "₹ 1234567.891");
    EXPECT_EQ(details->headerLabel->text(), "Top 3 Performing Scheme for Equity");
    EXPECT_EQ(details->headerView->backgroundColor(), color(AUMType::equity));

    // A failed reload keeps what was shown and adds an error view with the message.
    api->snapshots.push_back({ false, "No internet connection!!!", std::nullopt });
    // Going back shows the overview again, and that starts the second read. The failing reply had
    // to be queued before this, or the read would have found an empty queue.
    stack->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(api->snapshotsAsked, 2) << "each appearance reads again";
    EXPECT_EQ(overview->totalMarketValueLabel->text(), "₹ 1234567.89");
    EXPECT_TRUE(driver.isTextShown("No internet connection!!!"));
}

// Every read fails until `failing` clears; then each brings data.
class FlakyDashboard final : public DashboardAPI {
public:
    rx::Observable<InvestmentSnapshotReply> investmentSnapshot() override
    {
        // `failing` is looked at when the read is asked for, so a test sets it before the step
        // that causes the read.
        return rx::just(failing ? InvestmentSnapshotReply { false, failure, std::nullopt } : InvestmentSnapshotReply { true, "OK", demoSnapshot() });
    }
    rx::Observable<TransactionSnapshotReply> transactionSnapshot() override
    {
        return rx::just(failing ? TransactionSnapshotReply { false, failure, std::nullopt }
                                : TransactionSnapshotReply { true, "OK", TransactionSnapshotModel { .pendingCount = 3 } });
    }
    rx::Observable<ContributorChangeReply> contributorChange(std::string const&, int) override
    {
        // One date with one value, which gives the line chart a point to show once the read
        // succeeds.
        auto scheme = ContributorModel::fromDict(Dict { { "schemeName", "A" }, { "navDateList", { "01-Mar-2020" } }, { "navDataList", { 1 } } });
        return rx::just(failing ? ContributorChangeReply { false, failure, std::nullopt }
                                : ContributorChangeReply { true, "OK", ContributorChangeModel { std::vector<ContributorModel> { scheme } } });
    }

    // Starts true, so a page's first read fails unless the test clears the flag beforehand.
    bool failing = true;
    std::string failure = "Some error occurred, Please try again.";
};

/// The dashboard shown in the window, its three pages reading from `api` (none where it lacks one).
struct DashboardPages {
    std::shared_ptr<DashboardViewController> dashboard;
    std::shared_ptr<InvestorOverviewViewController> overview;
    std::shared_ptr<TransactionStatusViewController> status;
    std::shared_ptr<ContributorChangeViewController> contributors;
};

// Shows the dashboard and hands its pages the API. Where something is missing it returns early
// with the later pointers null, so callers must check the pages before using them.
DashboardPages showDashboard(test::SignedInShell& app, std::shared_ptr<DashboardAPI> const& api)
{
    DashboardPages shown { instantiate<DashboardViewController>(AppStoryboard::tabBar) };
    if (!shown.dashboard)
        return shown;
    // The pages are looked up after this line, since the dashboard makes them as it is shown.
    app.window->setRootViewController(std::make_shared<ui::NavigationController>(shown.dashboard));
    if (!shown.dashboard->orderedViewControllers || shown.dashboard->orderedViewControllers->size() != 3)
        return shown;
    auto& pages = *shown.dashboard->orderedViewControllers;
    // The order is fixed: overview, transaction status, contributors. A page of another type gives
    // null from the cast, and then none of the three gets the API.
    shown.overview = std::dynamic_pointer_cast<InvestorOverviewViewController>(pages[0]);
    shown.status = std::dynamic_pointer_cast<TransactionStatusViewController>(pages[1]);
    shown.contributors = std::dynamic_pointer_cast<ContributorChangeViewController>(pages[2]);
    if (shown.overview && shown.status && shown.contributors) {
        shown.overview->API = api;
        shown.status->API = api;
        shown.contributors->API = api;
    }
    // The pager comes a moment after the dashboard. The API is already in place by then, so the
    // first page's reads go to the fake. The clock is not run until idle, which leaves that to the
    // caller.
    app.shell.clock.advance(0.01);
    return shown;
}

// Looks at the page's direct subviews, not deeper. The pointers are borrowed from the view tree,
// and a later read may remove or replace the views, so ask again after one.
std::vector<ErrorView*> errorViewsOf(ui::ViewController& page)
{
    std::vector<ErrorView*> found;
    for (auto const& subview : page.view()->subviews())
        if (auto* error = dynamic_cast<ErrorView*>(subview.get()))
            found.push_back(error);
    return found;
}

// A failed read lays one error view in the 210-point band within the page, above the page's foot
// and the floating button, and clear of the page's own controls, which take taps; a later read
// is seen.
TEST(DashboardErrorBand, aFailedReadCoversOnlyItsBandAndALaterReadIsSeen)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        // Set up before the shell, so that the window and the pages are laid out at this phone's
        // size.
        test::PhoneScreen phone(size);
        test::SignedInShell app;
        auto api = std::make_shared<FlakyDashboard>();
        auto [dashboard, overview, status, contributors] = showDashboard(app, api);
        ASSERT_TRUE(overview && status && contributors);
        ui::PageViewController* pager = nullptr;
        // Keeps the first page controller found among the children; once one is found the later
        // children are passed over.
        for (auto const& child : dashboard->children())
            pager = pager ? pager : dynamic_cast<ui::PageViewController*>(child.get());
        ASSERT_NE(pager, nullptr);
        services::FloatingActionButtonConfiguration button;
        // This window has no tab bar, so the button's top edge is worked out: up from the foot of
        // the screen by the tab bar, the button's margin and the button's size.
        double buttonTop = size.height - ui::TabBar::height - button.margin - button.size;

        ui::ViewController* shown[] = { overview.get(), status.get(), contributors.get() };
        for (size_t index = 0; index < std::size(shown); ++index) {
            auto* page = shown[index];
            SCOPED_TRACE("page " + std::to_string(index));
            // The overview is in sight from the start; the other two pages are reached by swiping,
            // which also makes them load and read.
            if (index > 0) {
                ASSERT_TRUE(app.driver.swipePage(pager, ui::PageViewControllerNavigationDirection::Forward));
            }
            // What must stay in sight and take a tap beside the band (nothing on the overview
            // takes a tap before a read brings tiles).
            std::vector<ui::View*> controls;
            if (page == status.get())
                controls = { status->processedView.get(), status->pendingView.get(), status->reversedView.get(), status->rejectedView.get() };
            for (auto const& subview : page->view()->subviews()) {
                if (subview->name == "filterButton" || subview->name == "viewAllButton")
                    controls.push_back(subview.get());
            }
            // Guards the search by name above. The status page has four tiles and one button, the
            // contributors page one button. If a control were renamed the loops below would check
            // fewer of them, and this count shows it.
            EXPECT_EQ(controls.size(), page == overview.get() ? 0u : page == status.get() ? 5u : 1u);
            app.shell.clock.runUntilIdle();
            // The page reads as it loads and again as it shows: the second failure replaces the band.
            auto errors = errorViewsOf(*page);
            ASSERT_EQ(errors.size(), 1u);
            auto band = errors.back()->frame();
            auto onScreen = test::frameInWindow(*errors.back());
            // Full width and 210 points high, whatever the phone.
            EXPECT_EQ(band.size, (ui::Size { size.width, 210 }));
            EXPECT_GE(band.minY(), 0);
            EXPECT_LE(band.maxY(), page->view()->bounds().height()) << "within the page";
            EXPECT_LE(onScreen.maxY(), buttonTop) << "clear of the floating button";
            if (page == overview.get()) {
                // No white above it: the band lies at the top of the list's room (the tiles'),
                // where the failed read's tiles would have been.
                auto room = test::frameInWindow(*overview->collectionView);
                // Half a point is allowed above for rounding, and up to 8 points of gap below the
                // top of the list's room.
                EXPECT_GE(onScreen.minY(), room.minY() - 0.5);
                EXPECT_LE(onScreen.minY(), room.minY() + 8) << "at the top of the list's room";
            }
            for (auto* control : controls) {
                ASSERT_NE(control, nullptr);
                EXPECT_TRUE(app.driver.isReachable(control)) << control->name;
                auto frame = test::frameInWindow(*control);
                // Wholly above the band or wholly below it; sharing an edge is allowed,
                // overlapping is not.
                EXPECT_TRUE(frame.maxY() <= onScreen.minY() || frame.minY() >= onScreen.maxY()) << control->name << " clear of the band";
            }

            // Shown again, the read succeeds: its data is seen, the stale error gone.
            api->failing = false;
            // Calls the page's own appearance step directly, which reads again without leaving the
            // page. The flag must be cleared first, as the fake looks at it during this call.
            page->viewWillAppear(false);
            app.shell.clock.runUntilIdle();
            EXPECT_TRUE(errorViewsOf(*page).empty());
            for (auto* control : controls)
                EXPECT_TRUE(app.driver.isReachable(control)) << control->name;
            if (page == overview.get()) {
                ASSERT_EQ(overview->collectionView->numberOfItems(0), 1);
                EXPECT_TRUE(app.driver.isReachable(overview->collectionView->cellForItem({ 0, 0 })));
            }
            // Back to failing before the next swipe, so the next page also meets a failure first.
            api->failing = true;
        }
        // With the loop done, the pages still hold what their one successful read brought,
        // although they have since been swiped away and the fake fails again.
        EXPECT_EQ(overview->totalCostValueLabel->text(), "₹ 1000.00");
        EXPECT_EQ(status->pendingCountLabel->text(), "3");
        ASSERT_EQ(contributors->collectionView->numberOfItems(0), 1);
        EXPECT_TRUE(app.driver.isReachable(contributors->collectionView->cellForItem({ 0, 0 })));
        EXPECT_FALSE(contributors->lineChartView->isHidden());
    }
}

// Four classes: two rows of tiles, which fill the overview's list on either phone.
class FourClassDashboard final : public DashboardAPI {
public:
    rx::Observable<InvestmentSnapshotReply> investmentSnapshot() override
    {
        // Just this read can fail; the other two pages get good replies throughout, so an error
        // band can come from the overview alone.
        if (failing)
            return rx::just(InvestmentSnapshotReply { false, "Some error occurred, Please try again.", std::nullopt });
        // Four classes of 1000 at 25 percent each, which add up to the current value of 4000 given
        // below.
        Dict classes = Dict::array();
        for (auto const* type : { "EQUITY", "DEBT", "LIQUID", "HYBRID" })
            classes.push_back(aum(type, 25, 1000));
        return rx::just(InvestmentSnapshotReply { true, "OK",
            InvestmentSnapshotModel::fromDict(Dict { { "constantDataDTO", { { "totalCurrentValue", 4000 }, { "totalPurchaseValue", 3000 } } },
                { "schemesResponseDTO", { { "aumAndSchemesStatsList", classes } } } }) });
    }
    rx::Observable<TransactionSnapshotReply> transactionSnapshot() override
    {
        return rx::just(TransactionSnapshotReply { true, "OK", TransactionSnapshotModel { .pendingCount = 3 } });
    }
    rx::Observable<ContributorChangeReply> contributorChange(std::string const&, int) override
    {
        return rx::just(ContributorChangeReply { true, "OK", ContributorChangeModel {} });
    }

    // Starts false, unlike the fake above: the first visit has to bring figures, so that there is
    // something the later failure could move.
    bool failing = false;
};

// The overview read again on a later visit (its tab chosen again) that fails keeps its figures
// where they were: the tiles, the chart and the totals neither move nor scroll. Its band and
// Retry lie in sight on the page, clear of the dots, the tab bar, the "+" and the toast that says
// the same, and Retry takes a tap that reads again.
TEST(DashboardErrorBand, aFailedLaterVisitMovesNothingAndShowsItsBandInSight)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        test::PhoneScreen phone(size);
        test::SignedInShell app;
        app.installTabs();
        ASSERT_NE(app.tabs(), nullptr);
        auto dashboard = std::dynamic_pointer_cast<DashboardViewController>(app.tab(1)->viewControllers().front());
        ASSERT_NE(dashboard, nullptr);
        // Makes the dashboard build its pages before its tab is chosen, so the API can be put in
        // before the first read.
        dashboard->loadViewIfNeeded();
        ASSERT_TRUE(dashboard->orderedViewControllers && dashboard->orderedViewControllers->size() == 3);
        auto api = std::make_shared<FourClassDashboard>();
        for (auto const& page : *dashboard->orderedViewControllers) {
            if (auto* overview = dynamic_cast<InvestorOverviewViewController*>(page.get()))
                overview->API = api;
            else if (auto* status = dynamic_cast<TransactionStatusViewController*>(page.get()))
                status->API = api;
            else if (auto* contributors = dynamic_cast<ContributorChangeViewController*>(page.get()))
                contributors->API = api;
        }
        // Borrowed: the dashboard owns the page, and the tabs keep the dashboard alive for the
        // rest of the round.
        auto* overview = dynamic_cast<InvestorOverviewViewController*>(dashboard->orderedViewControllers->front().get());
        ASSERT_NE(overview, nullptr);
        ASSERT_TRUE(app.driver.tapTabItem(app.tabs(), 1));
        app.shell.clock.advance(0.01); // the pager comes a moment after the dashboard
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(overview->isViewLoaded());
        ASSERT_EQ(overview->collectionView->numberOfItems(0), 4);

        // What the page shows before: every figure's place, and where the tiles are scrolled.
        std::vector<ui::View const*> figures { overview->chartView.get(), overview->totalCostValueLabel.get(), overview->totalMarketValueLabel.get() };
        // The tiles go in after the chart and the two totals, so the chart is 0, the totals are 1
        // and 2, and the tiles start at 3. The checks below count on this order: places.begin() +
        // 3 is where the tiles begin.
        for (auto* tile : overview->collectionView->visibleCells())
            figures.push_back(tile);
        ASSERT_EQ(figures.size(), 3u + 4u) << "both rows of tiles in sight";
        std::vector<ui::Rect> places;
        for (auto const* figure : figures)
            places.push_back(test::frameInWindow(*figure));
        auto offset = overview->collectionView->contentOffset();
        // Asks for the visible tiles afresh, while `figures` holds the cells seen on the first
        // visit. Both are compared, since a reload could put other cells on screen and leave the
        // old ones where they were.
        auto tilePlaces = [&] {
            std::vector<ui::Rect> shown;
            for (auto* tile : overview->collectionView->visibleCells())
                shown.push_back(test::frameInWindow(*tile));
            return shown;
        };

        // Set before the tab changes. Leaving for tab 0 and coming back makes the overview appear
        // again, and that read fails.
        api->failing = true;
        ASSERT_TRUE(app.driver.tapTabItem(app.tabs(), 0));
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(app.driver.tapTabItem(app.tabs(), 1));
        app.shell.clock.runUntilIdle();
        // Searches the whole tree below the page, so a band laid inside another view would be
        // counted too.
        auto bands = test::subviewsAnywhere<ErrorView>(*overview->view());
        ASSERT_EQ(bands.size(), 1u) << "the read again failed";
        EXPECT_EQ(overview->totalMarketValueLabel->text(), "₹ 4000.00") << "the figures stay";
        EXPECT_EQ(overview->collectionView->numberOfItems(0), 4) << "the tiles stay";
        EXPECT_EQ(overview->collectionView->contentOffset(), offset) << "the tiles do not scroll";
        for (size_t index = 0; index < figures.size(); ++index)
            EXPECT_EQ(test::frameInWindow(*figures[index]), places[index]) << "figure " << index << " moved";
        EXPECT_EQ(tilePlaces(), std::vector<ui::Rect>(places.begin() + 3, places.end())) << "the same tiles in sight";

        auto* band = bands.front();
        auto sight = test::frameInWindow(*overview->view());
        auto shown = test::frameInWindow(*band);
        auto retry = test::frameInWindow(*band->retryBtn);
        EXPECT_GE(shown.minY(), sight.minY()) << "under the dashboard's header";
        EXPECT_LE(shown.maxY(), sight.maxY()) << "above the page's dots";
        // Nothing the page shows is cut: each figure lies wholly clear of the band or under it,
        // the totals clear.
        for (size_t index = 0; index < figures.size(); ++index) {
            auto const& place = places[index];
            // Inside the band on all four sides. A chart or tile may be wholly covered or wholly
            // clear, but not cut through; the totals, at 1 and 2, may not be covered at all.
            bool under = place.minY() >= shown.minY() && place.maxY() <= shown.maxY() && place.minX() >= shown.minX() && place.maxX() <= shown.maxX();
            EXPECT_TRUE(under || !place.intersects(shown)) << "figure " << index << " cut by the band";
            if (index > 0 && index < 3) {
                EXPECT_FALSE(place.intersects(shown)) << figures[index]->name << " under the band";
            }
        }
        // Gathers what lies above the page, with its place in the window. The toast joins the list
        // once it is known that there is exactly one.
        std::vector<std::pair<char const*, ui::Rect>> over { { "the tab bar", test::frameInWindow(*app.tabs()->tabBar()) } };
        for (auto* button : test::floatingButtons(*app.window))
            over.emplace_back("the floating button", test::frameInWindow(*button));
        auto toasts = test::subviewsAnywhere<services::Toast>(*app.window);
        ASSERT_EQ(toasts.size(), 1u) << "the failure says so in a toast too";
        over.emplace_back("the toast", test::frameInWindow(*toasts.front()));
        for (auto const& [name, frame] : over) {
            EXPECT_FALSE(retry.intersects(frame)) << "Retry under " << name;
            // The toast may lie over the band as long as Retry stays free; the tab bar and the
            // floating button may touch neither. The name is made a std::string because comparing
            // two char pointers would compare addresses, not letters.
            if (std::string(name) != "the toast") {
                EXPECT_FALSE(shown.intersects(frame)) << "the band under " << name;
            }
        }
        EXPECT_TRUE(app.driver.isTextShown("Some error occurred, Please try again."));

        // Retry reads again; the read that works takes the band away and moves nothing either.
        api->failing = false;
        // The flag is cleared before the tap, as Retry reads at once. `band` is not used after
        // this, since the good read removes it.
        ASSERT_TRUE(app.driver.tap(band->retryBtn.get()));
        app.shell.clock.runUntilIdle();
        EXPECT_TRUE(test::subviewsAnywhere<ErrorView>(*overview->view()).empty());
        EXPECT_EQ(overview->collectionView->contentOffset(), offset);
        EXPECT_EQ(tilePlaces(), std::vector<ui::Rect>(places.begin() + 3, places.end()));
    }
}

TEST(TransactionStatusScreen, aTileFiltersTheHistoryToItsStatusAndTheLastFifteenDays)
{
    // The dates are those of the device's zone, so the same local noon is tried in two zones and
    // has to give the same days.
    for (char const* zone : { "Asia/Kolkata", "UTC" }) {
        SCOPED_TRACE(zone);
        test::SignedInShell app;
        // Set before the tabs are installed, so the screens are built under this zone.
        app.shell.clock.setTimeZone(zone);
        app.installTabs();
        auto* tabs = app.tabs();
        ASSERT_NE(tabs, nullptr);
        auto* history = dynamic_cast<TransactionsViewController*>(app.tab(2)->viewControllers().front().get());
        ASSERT_NE(history, nullptr);
        auto status = instantiate<TransactionStatusViewController>(AppStoryboard::dashboard);
        status->API = std::make_shared<FakeDashboard>();
        tabs->setSelectedIndex(1);
        app.tab(1)->pushViewController(status, false);
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(status->isViewLoaded());
        // The fake's snapshot has a pending count and no processed one; the missing count shows as
        // "0".
        EXPECT_EQ(status->pendingCountLabel->text(), "3");
        EXPECT_EQ(status->processedCountLabel->text(), "0");

        // 10-Mar-2020, noon in the device's zone.
        auto noon = test::ManualClockScope::utc(2020, 3, 10, 12) - (std::string(zone) == "UTC" ? std::chrono::minutes(0) : std::chrono::minutes(330));
        // The clock moves forward by a distance, not to a date, so the gap from now to noon is
        // worked out first. Kolkata is 330 minutes ahead of UTC, so its noon is 06:30 UTC.
        app.shell.clock.advance(std::chrono::duration<double>(noon - app.shell.clock.now()).count());
        // Calls the handler directly with the status instead of tapping the tile.
        status->transactionView(TransactionStatus::pendingAproval);
        ASSERT_TRUE(history->viewModel.transactionFilterModel);
        EXPECT_EQ(history->viewModel.transactionFilterModel->transactionStatus, "PENDING");
        // Fifteen days back from 10 March: ten reach 29 February, as 2020 is a leap year, and five
        // more reach the 24th.
        EXPECT_EQ(history->viewModel.transactionFilterModel->fromDate, "24-Feb-2020");
        EXPECT_EQ(history->viewModel.transactionFilterModel->toDate, "10-Mar-2020");
        EXPECT_EQ(history->viewModel.transactionFilterModel->sortKey, "transactionDateTime") << "the default filter first";
        // The choice also switches to the history's tab.
        EXPECT_EQ(tabs->selectedIndex(), 2);
    }
}

TEST(DashboardScreen, pagesThroughThreePagesWithoutWrapping)
{
    test::SignedInShell app;
    auto dashboard = instantiate<DashboardViewController>(AppStoryboard::tabBar);
    ASSERT_NE(dashboard, nullptr);
    auto stack = std::make_shared<ui::NavigationController>(dashboard);
    app.window->setRootViewController(stack);
    app.shell.clock.advance(0.01);
    ASSERT_TRUE(dashboard->orderedViewControllers);
    ASSERT_EQ(dashboard->orderedViewControllers->size(), 3u);
    EXPECT_EQ(dashboard->pageControl->numberOfPages(), 3);
    auto& pages = *dashboard->orderedViewControllers;
    // The dashboard's paging methods take a pager as an argument, and an empty one will do: the
    // answers come from the page's place among the three. Before the first and after the last
    // there is nothing, so the pages do not wrap.
    ui::PageViewController pager;
    EXPECT_EQ(dashboard->viewControllerBefore(pager, *pages[0]), nullptr);
    EXPECT_EQ(dashboard->viewControllerAfter(pager, *pages[2]), nullptr);
    EXPECT_EQ(dashboard->viewControllerAfter(pager, *pages[0]), pages[1]);
    // The view's tag carries the page's index.
    EXPECT_EQ(pages[1]->view()->tag, 1);
}

TEST(DashboardDataController, sendsTheSnapshotsAsTheServerExpects)
{
    test::SignedInShell app;
    // Replies are used up in order, so the snapshot with data goes to the investment call and the
    // one without data to the transaction call.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"schemeCount":2}})"));
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK"})"));
    DashboardDataController controller;
    test::Recorder<InvestmentSnapshotReply> investment(controller.investmentSnapshot());
    // The first call is waited for before the second is made, which keeps requests and replies in
    // step.
    ASSERT_TRUE(app.shell.runUntil([&] { return investment.values().size() == 1; }));
    test::Recorder<TransactionSnapshotReply> transactions(controller.transactionSnapshot());
    ASSERT_TRUE(app.shell.runUntil([&] { return transactions.values().size() == 1; }));
    auto requests = app.shell.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].url, "https://localhost:8443/api/v1/dashboard/widgets/investment");
    // The POST has no parameters, but still sends an empty JSON object as its body.
    EXPECT_EQ(requests[0].body, "{}");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].url, "https://localhost:8443/api/v1/transaction/recentSnapshot");
    EXPECT_EQ(investment.values()[0].payload, (InvestmentSnapshotModel { .schemeCount = 2 }));
    // A reply without "data" is still a success; it simply has no payload.
    EXPECT_EQ(transactions.values()[0], (TransactionSnapshotReply { true, "OK", std::nullopt }));
}

TEST(ContributorChangeViewModel, theGraphTakesOnlyDatesThatReadAndHaveAValue)
{
    // Fixes the day and the zone, so the dates read the same wherever the test runs.
    test::ManualClockScope clock(test::ManualClockScope::utc(2020, 3, 20), "Asia/Kolkata");
    struct Case {
        char const* why;
        Dict scheme;
        size_t points;
    };
    // Dates and values are paired by position, and a pair gives a point when both halves can be
    // read. Three dates with one value give one point; a date in another format loses its own pair
    // but not the next one. A text value is harsher: it empties the whole list of values, so no
    // date finds a partner.
    Case const cases[] = {
        { "a value for every date", Dict { { "navDateList", { "01-Mar-2020", "02-Mar-2020" } }, { "navDataList", { 10.5, 11 } } }, 2 },
        { "fewer values than dates", Dict { { "navDateList", { "01-Mar-2020", "02-Mar-2020", "03-Mar-2020" } }, { "navDataList", { 10.5 } } }, 1 },
        { "a date that does not read", Dict { { "navDateList", { "2020-03-01", "02-Mar-2020" } }, { "navDataList", { 10.5, 11 } } }, 1 },
        { "the open end date", Dict { { "navDateList", { "31-Dec-9999" } }, { "navDataList", { 1 } } }, 0 },
        { "no dates", Dict { { "navDataList", { 1, 2 } } }, 0 },
        { "a value that is text spoils the values", Dict { { "navDateList", { "01-Mar-2020" } }, { "navDataList", { "1" } } }, 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto graph = ContributorChangeViewModel::chartData({ ContributorModel::fromDict(c.scheme) });
        EXPECT_EQ(graph.entries.size(), c.points);
    }
    auto graph = ContributorChangeViewModel::chartData({ ContributorModel::fromDict(Dict { { "schemeName", "A" },
        { "navDateList", { "05-Mar-2020" } }, { "navDataList", { 12.5 } } }) });
    ASSERT_EQ(graph.entries.size(), 1u);
    EXPECT_EQ(graph.label, "A");
    EXPECT_EQ(graph.entries[0].y, 12.5);
    // Midnight of 5 March in Kolkata is 18:30 UTC on the 4th. Read back in UTC the point would say
    // 04Mar2020, so both directions must use the local zone.
    EXPECT_EQ(dateValueText(graph.entries[0].x), "05Mar2020") << "the local midnight reads back as its own day";
}

TEST(ContributorChangeScreen, asksForTheLastYearsTopThreeAndShowsTheChosenTilesGraph)
{
    test::SignedInShell app;
    auto api = std::make_shared<FakeDashboard>();
    auto scheme = [](char const* name, double percent) {
        return ContributorModel::fromDict(Dict { { "schemeName", name }, { "percentChangeInNav", percent }, { "changeInNav", 12.5 },
            { "navDateList", { "01-Mar-2020" } }, { "navDataList", { 1 } } });
    };
    // The first reply serves the page's first showing, the empty one its reappearance near the end
    // of the test.
    api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> { scheme("A", 0), scheme("B", -1.5), scheme("C", 2) } } });
    api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> {} } });
    auto page = instantiate<ContributorChangeViewController>(AppStoryboard::dashboard);
    page->API = api;
    app.window->setRootViewController(std::make_shared<ui::NavigationController>(page));
    app.shell.clock.runUntilIdle();
    // A single entry: loading and showing the page for the first time asks once, not twice.
    EXPECT_EQ(api->asked, (std::vector<std::pair<std::string, int>> { { "LAST_ONE_YEAR", 3 } }));
    ASSERT_EQ(page->collectionView->numberOfItems(0), 3);
    EXPECT_FALSE(page->lineChartView->isHidden());
    EXPECT_EQ(page->lineChartView->data()->label, "A");
    auto* falling = dynamic_cast<ContributorCollectionViewCell*>(page->collectionView->cellForItem({ 1, 0 }));
    ASSERT_NE(falling, nullptr);
    // A falling value keeps its minus sign, gets two decimals and the downward mark, and is drawn
    // in red.
    EXPECT_EQ(falling->schemePercentLabel->text(), "(-1.50) ▾");
    EXPECT_EQ(falling->schemePercentLabel->textColor(), ui::Color::rgb255(242, 22, 22));
    EXPECT_EQ(falling->schemeAmountLabel->text(), "₹ 12.50");

    ui::testing::Driver driver(*app.window);
    // The item comes first in the index path and the section second, so this is the third tile,
    // scheme C.
    ASSERT_TRUE(driver.selectItem(page->collectionView, { 2, 0 }));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(page->selectedSchemeIndex, 2);
    EXPECT_EQ(page->lineChartView->data()->label, "C");

    // A later empty list leaves neither tiles to tap nor the old scheme's graph.
    page->viewWillAppear(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(page->collectionView->numberOfItems(0), 0);
    EXPECT_FALSE(page->lineChartView->data());
    page->showChartView(2);
    EXPECT_EQ(page->selectedSchemeIndex, 2) << "a tile beyond the list does nothing";
    EXPECT_FALSE(page->lineChartView->data());
}

// An investor with no holdings has no contributors: the tiles' room says so, on either phone,
// until tiles arrive; a failed read shows its failure, not "No Records Found".
TEST(ContributorChangeScreen, anEmptyListSaysSoInTheTilesRoomUntilTilesArrive)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        test::PhoneScreen phone(size);
        test::SignedInShell app;
        auto api = std::make_shared<FakeDashboard>();
        auto tile = ContributorModel::fromDict(Dict { { "schemeName", "A" }, { "changeInNav", 1 }, { "navDateList", { "01-Mar-2020" } },
            { "navDataList", { 1 } } });
        // Four replies for four showings, in this order: empty, one tile, empty, failed. Each
        // viewWillAppear below takes the next one.
        api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> {} } });
        api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> { tile } } });
        api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> {} } });
        api->contributors.push_back({ false, "Server unreachable", std::nullopt });
        auto page = instantiate<ContributorChangeViewController>(AppStoryboard::dashboard);
        page->API = api;
        app.window->setRootViewController(std::make_shared<ui::NavigationController>(page));
        app.shell.clock.runUntilIdle();
        auto noRecords = [&] { return test::countSubviews<NoRecordView>(*page); };

        ASSERT_EQ(noRecords(), 1);
        EXPECT_TRUE(app.driver.isTextShown("No Records Found"));
        // The room is the collection view's own frame, which keeps its place even with no tiles in
        // it.
        auto room = test::frameInWindow(*page->collectionView);
        for (auto const& view : page->view()->subviews()) {
            if (auto* none = dynamic_cast<NoRecordView*>(view.get())) {
                // Measures the drawn words rather than the label's frame, which may be larger than
                // its text.
                auto words = test::textOnScreen(*none->descriptionLbl);
                EXPECT_EQ(none->descriptionLbl->text(), "No Records Found");
                EXPECT_TRUE(words.minY() >= room.minY() && words.maxY() <= room.maxY() && words.minX() >= room.minX()
                    && words.maxX() <= room.maxX())
                    << "the words lie in the tiles' room, not over the graph";
            }
        }

        page->viewWillAppear(false);
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(page->collectionView->numberOfItems(0), 1);
        EXPECT_EQ(noRecords(), 0) << "tiles take the room back";

        page->viewWillAppear(false);
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(noRecords(), 1);
        page->viewWillAppear(false);
        app.shell.clock.runUntilIdle();
        // The list shown before was empty too, so the words must be taken away by the failed read
        // itself; an error view takes their place.
        EXPECT_EQ(noRecords(), 0) << "a failed read tells nothing of the list";
        EXPECT_EQ(test::countSubviews<ErrorView>(*page), 1);
        EXPECT_FALSE(app.driver.isTextShown("No Records Found"));
    }
}

TEST(ContributorChangeScreen, theFilterSheetsDoneAsksOnceAndItsCloseAsksNothing)
{
    test::SignedInShell app;
    auto api = std::make_shared<FakeDashboard>();
    // One reply for the first showing and one for Done. A third request, from Close or from the
    // page reappearing, would find the queue empty.
    for (int reply = 0; reply < 2; ++reply)
        api->contributors.push_back({ true, "OK", ContributorChangeModel { std::vector<ContributorModel> {} } });
    auto page = instantiate<ContributorChangeViewController>(AppStoryboard::dashboard);
    page->API = api;
    app.window->setRootViewController(std::make_shared<ui::NavigationController>(page));
    app.shell.clock.runUntilIdle();
    ui::testing::Driver driver(*app.window);

    // Close: nothing is asked, not even by the page coming back into view.
    ASSERT_TRUE(driver.tap("filterButton"));
    app.shell.clock.runUntilIdle();
    ASSERT_TRUE(driver.tap("closeButton"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(api->asked.size(), 1u);

    // "3 Months" and "Top 5 Contributors", then Done: one request with both.
    ASSERT_TRUE(driver.tap("filterButton"));
    app.shell.clock.runUntilIdle();
    auto* sheet = driver.visible<ContributorChangeFilterViewController>();
    ASSERT_NE(sheet, nullptr);
    // Row first, section second: row 1 of section 0 is the period, row 1 of section 1 the number
    // of contributors. The two sections keep their choices side by side.
    ASSERT_TRUE(driver.selectRow(sheet->tableView, { 1, 0 }));
    ASSERT_TRUE(driver.selectRow(sheet->tableView, { 1, 1 }));
    app.shell.clock.runUntilIdle();
    // Fetched after the clock has run, so that it is the cell as it stands once the choice has
    // been drawn.
    auto* chosen = dynamic_cast<ContributorFilterTableViewCell*>(sheet->tableView->cellForRow({ 1, 0 }));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->radioButton->isSelected());
    ASSERT_TRUE(driver.tap("doneButton"));
    app.shell.clock.runUntilIdle();
    // The first entry is the default from the page's first showing. Done adds one request that
    // carries both choices, so neither row asked by itself.
    EXPECT_EQ(api->asked, (std::vector<std::pair<std::string, int>> { { "LAST_ONE_YEAR", 3 }, { "LAST_90_DAYS", 5 } }));
}

}

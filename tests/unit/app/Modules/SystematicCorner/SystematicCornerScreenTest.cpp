// The systematic corner as a finger walks it: the six plan types, a plan list paged as its last
// row shows, the status sheet, a plan's cancellation and a SIP's top-up.
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/SystematicCorner/View/Cell/SCListTableCell.h"
#include "app/Modules/SystematicCorner/View/Cell/SystematicSummaryTableViewCell.h"
#include "app/Modules/SystematicCorner/View/SCListFilterViewController.h"
#include "app/Modules/SystematicCorner/View/SCListViewController.h"
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "app/Modules/SystematicCorner/View/SIPTopUpScreen.h"
#include "app/Modules/SystematicCorner/View/SystematicCancellationDetailsVC.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace plenwick;

namespace {

/// Records each request and answers when the test says so.
class FakeSystematicCornerAPI final : public SystematicCornerAPI {
public:
    // One held request: the body it was asked with and the subject that will answer it. As each
    // has its own subject, a test can answer requests late or out of order. A PublishSubject does
    // not replay, so the answer must come after the screen has subscribed.
    template<class R>
    struct Pending {
        Dict body;
        rx::PublishSubject<R> reply;
    };

    rx::Observable<SCListReply> systematicCornersList(Dict const& parameters) override
    {
        // The entry is stored first and the observable taken from the stored subject, which
        // answer() later finds by its index. Nothing is emitted until then, so the screen stays in
        // its loading state as long as the test likes.
        pages.push_back({ parameters, {} });
        return pages.back().reply.asObservable();
    }
    rx::Observable<CancelTransactionReply> cancelActiveTransaction(Dict const& parameters) override
    {
        cancels.push_back({ parameters, {} });
        return cancels.back().reply.asObservable();
    }
    rx::Observable<SystematicSummaryReply> systematicTransactionSummary(Dict const& parameters) override
    {
        summaries.push_back({ parameters, {} });
        return summaries.back().reply.asObservable();
    }

    // The index counts requests in the order they were made, not page numbers: after a retry,
    // request 3 may well be for page 2. The value is followed by completion, so a request is
    // answered once.
    template<class R>
    static void answer(std::deque<Pending<R>>& requests, size_t index, R const& reply)
    {
        // A failed assertion leaves only this function, and the test that called it runs on
        // without the answer. Its later checks may then fail too, so the first failure is the one
        // to read.
        ASSERT_LT(index, requests.size());
        requests[index].reply.onNext(reply);
        requests[index].reply.onCompleted();
    }
    // The status and page index of the list requests, in the order asked. A missing or mistyped
    // entry shows as "?" or -1, so a wrong body turns up as a plain mismatch.
    std::vector<std::pair<std::string, int>> asked() const
    {
        std::vector<std::pair<std::string, int>> list;
        for (auto const& page : pages)
            list.emplace_back(dict::string(page.body, "status").value_or("?"), static_cast<int>(dict::integer(page.body, "pageIndex").value_or(-1)));
        return list;
    }

    // Deques: the subjects stay where the requests put them.
    std::deque<Pending<SCListReply>> pages;
    std::deque<Pending<CancelTransactionReply>> cancels;
    std::deque<Pending<SystematicSummaryReply>> summaries;
};

// The number goes into both the id and the scheme name, so a request body or a visible row tells
// which plan it belongs to. The amount has three decimals so that rows show the rounding.
SCModel plan(int number, std::vector<std::string> actions = { "Cancel", "TopUp" }, std::string type = "SIP")
{
    SCModel model;
    model.identifier = model.transactionId = "P" + std::to_string(number);
    model.type = std::move(type);
    model.sourceScheme = "Scheme " + std::to_string(number);
    model.folioNumber = "1029384756";
    model.amount = 2500.456;
    model.status = "ACTIVE";
    model.startDate = "01-Jan-2024";
    model.endDate = "31-Dec-9999";
    model.frequency = "Monthly";
    model.actions = std::move(actions);
    return model;
}

/// Plans `first` to `first + count - 1` with the server's count.
SCListReply planPage(int first, int count, std::optional<int> totalCount)
{
    SCListModel model;
    model.totalCount = totalCount;
    // The list is created before the loop, so a count of 0 gives an empty list and not an absent
    // one. The screen treats the two differently: with an empty list it also shows a count of
    // zero.
    model.scListModelArray.emplace();
    for (int number = first; number < first + count; ++number)
        model.scListModelArray->push_back(plan(number));
    return { true, "OK", model };
}

using Asked = std::vector<std::pair<std::string, int>>;

class SystematicCornerScreenTest : public ::testing::Test {
protected:
    // The registered form outlives a single test, and the one registered in the top-up test refers
    // to a local variable of that test. Clearing it here covers tests that end early on a failed
    // assertion too.
    ~SystematicCornerScreenTest() override { registerSIPTopUpScreen({}); }

    // Puts a list on screen with the fake behind it and lets it send its first request. The
    // returned pointer does not own the screen; the navigation stack does, so it stays valid while
    // the list is on that stack.
    SCListViewController* showList(std::optional<TransactType> kind = TransactType::sip)
    {
        auto screen = instantiate<SCListViewController>(AppStoryboard::systematicCorner);
        // The API and the plan type have to be in place before the screen is shown, because
        // showing it already sends page 0 with that type.
        screen->API = api;
        screen->transactType = kind;
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        settle();
        return screen.get();
    }
    /// The list of SIPs with its first page of 20 of 45 shown.
    SCListViewController* showFirstPage()
    {
        auto* list = showList();
        FakeSystematicCornerAPI::answer(api->pages, 0, planPage(0, 20, 45));
        settle();
        return list;
    }

    // Runs the clock until nothing is scheduled any more. Taps, scrolls and answers are followed
    // by it, so that the checks see the finished state and not one halfway.
    void settle() { app.shell.clock.runUntilIdle(); }
    void scrollToEnd(ui::TableView* table)
    {
        // A list shorter than its window would give a negative offset: 300 of content in a window
        // of 600 would be -300. The maximum keeps it at 0.
        driver.scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
        settle();
    }
    // Gives null when the table has no cell for the row or the cell is of another class, so a row
    // far outside the window may need scrolling first.
    SCListTableCell* cell(SCListViewController& list, int row)
    {
        return dynamic_cast<SCListTableCell*>(list.tableView->cellForRow({ row, 0 }));
    }
    template<class V>
    int count(ui::ViewController& screen) const
    {
        // Anywhere in the screen: a band may lie in the list, under its last row.
        return static_cast<int>(std::ranges::count_if(test::subviewsAnywhere<V>(*screen.view()), [](V* view) { return !view->isHidden(); }));
    }
    // Toasts are looked up among the driver's overlays, not in the screen's own view, and the
    // whole text must match.
    bool toastShown(std::string const& text) const
    {
        auto overlays = driver.overlayTexts();
        return std::find(overlays.begin(), overlays.end(), text) != overlays.end();
    }

    // The order of these members matters. The driver is built from the app's window, so the app
    // must come first, and as destruction runs backwards, the stack with its screens goes before
    // the driver and the app.
    test::SignedInShell app;
    ui::testing::Driver driver { *app.window };
    std::shared_ptr<FakeSystematicCornerAPI> api = std::make_shared<FakeSystematicCornerAPI>();
    std::shared_ptr<ui::NavigationController> stack;
};

// Here the list is opened by the type screen and not by showList(), so the fake is not involved
// and the request runs through the shell's queued replies.
TEST_F(SystematicCornerScreenTest, theTypeListShowsSixKindsAndOpensTheListOfTheOneTapped)
{
    auto types = instantiate<SCTransactionTypeListViewController>(AppStoryboard::systematicCorner);
    stack = std::make_shared<ui::NavigationController>(types);
    stack->setNavigationBarHidden(true);
    app.window->setRootViewController(stack);
    settle();
    // Reads the rows afresh on each call, so it can be compared before the list is opened and
    // again after coming back. A cell of another class is left out, which makes the comparison
    // fail by length.
    auto titles = [&] {
        std::vector<std::string> shown;
        for (int row = 0; row < types->tableView->numberOfRows(0); ++row)
            if (auto* typeCell = dynamic_cast<SelectTransactionTableViewCell*>(types->tableView->cellForRow({ row, 0 })))
                shown.push_back(typeCell->titleLabel->text().value_or(""));
        return shown;
    };
    std::vector<std::string> const expected { "Systematic Investment Plan", "Systematic Withdrawal Advantage Plan", "Systematic Transfer Plan",
        "Dividend Transfer Plan", "Flex STP", "Flex Index" };
    EXPECT_EQ(titles(), expected);

    // The pushed list asks through the app's own data controller.
    app.shell.replies.push_back(net::FakeReply::json(
        Dict { { "status", true }, { "message", "OK" }, { "data", { { "count", 0 }, { "schemeOverviewDTOs", Dict::array() } } } }.dump()));
    // Row 4 is the fifth kind, whose title is "Flex STP" and whose request type is "FLEXSTP". The
    // reply has to be queued before the tap, because the list asks as soon as it opens.
    ASSERT_TRUE(driver.selectRow(types->tableView, { 4, 0 }));
    settle();
    auto* list = driver.visible<SCListViewController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->navigationTitleLabel->text(), "Flex STP");
    // Waits for the label itself, since this reply travels through the shell's pipeline and is not
    // handed over by answer().
    ASSERT_TRUE(app.shell.runUntil([&] { return list->totalTransactionCountLabel->text() == "0"; }));
    auto requests = app.shell.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(dict::parse(requests[0].body), (Dict { { "pageIndex", 0 }, { "type", "FLEXSTP" }, { "status", "ACTIVE" }, { "pageLimit", 20 } }));
    settle();
    ASSERT_TRUE(driver.tap("backButton"));
    settle();
    // Compares the instance, not just the class: going back must show the same type screen again
    // and not a new one.
    EXPECT_EQ(driver.visible<SCTransactionTypeListViewController>(), types.get());
    EXPECT_EQ(titles(), expected) << "the same rows on coming back";
}

// The 45 plans come as pages of 20, 20 and 5. Showing the last loaded row asks for the next page,
// which happens at rows 19 and 39; at row 44 the list is complete.
TEST_F(SystematicCornerScreenTest, pagesThroughFortyFivePlansAndShowsTheirRows)
{
    auto* list = showList();
    ASSERT_EQ(api->pages.size(), 1u);
    EXPECT_EQ(api->pages[0].body, (Dict { { "pageIndex", 0 }, { "type", "SIP" }, { "status", "ACTIVE" }, { "pageLimit", 20 } }));
    EXPECT_EQ(list->navigationTitleLabel->text(), "Systematic Investment Plan");
    EXPECT_TRUE(list->totalTransactionCountLabel->isHidden()) << "no count before the first page";

    FakeSystematicCornerAPI::answer(api->pages, 0, planPage(0, 20, 45));
    settle();
    EXPECT_EQ(list->registrationLabel->text(), "Active Registrations: ");
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "45");
    EXPECT_FALSE(list->totalTransactionCountLabel->isHidden());
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);
    auto* first = cell(*list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->schemeNameLabel->text(), "Scheme 0");
    EXPECT_EQ(first->amountsValueLabel->text(), "₹ 2,500.46");
    EXPECT_EQ(first->endDateLabel->text(), "31-Dec-9999") << "dates as the server sent them";
    EXPECT_EQ(api->pages.size(), 1u) << "row 19 has not shown yet";

    // The end is reached twice while page 1 is still unanswered. The second time must not send
    // another request, or the same twenty rows would be added twice.
    scrollToEnd(list->tableView);
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->asked(), (Asked { { "ACTIVE", 0 }, { "ACTIVE", 1 } })) << "row 19 asks once while the page loads";
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(20, 20, 45));
    settle();
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->asked(), (Asked { { "ACTIVE", 0 }, { "ACTIVE", 1 }, { "ACTIVE", 2 } })) << "row 39";
    // The third page is short and brings the rows to the total, so either is reason enough to stop
    // asking.
    FakeSystematicCornerAPI::answer(api->pages, 2, planPage(40, 5, 45));
    settle();
    scrollToEnd(list->tableView);
    EXPECT_EQ(list->tableView->numberOfRows(0), 45);
    EXPECT_EQ(api->pages.size(), 3u) << "row 44 asks for nothing";
}

TEST_F(SystematicCornerScreenTest, aRowShowsOnlyTheActionsTheServerAllows)
{
    auto* list = showList();
    SCListModel model;
    model.totalCount = 4;
    SCModel bare;
    // Rows 0 to 3 match the cases below by position, so a plan added here needs its case in the
    // same place. The last record has no field set at all.
    model.scListModelArray = std::vector<SCModel> { plan(0, { "Cancel" }), plan(1, { "cancel" }), plan(2, {}), bare };
    FakeSystematicCornerAPI::answer(api->pages, 0, SCListReply { true, "OK", model });
    settle();
    struct Case {
        char const* why;
        bool cancelShown;
        bool topUpShown;
        double strip;
    };
    // The strip that holds the buttons is 40 high as soon as one action is offered and collapses
    // to 0 when there is none, so plans without actions leave no empty band.
    Case const cases[] = { { "only Cancel", true, false, 40 }, { "lower-case cancel is another action", false, true, 40 },
        { "no actions", false, false, 0 }, { "no record at all", false, false, 0 } };
    for (int row = 0; row < 4; ++row) {
        auto const& c = cases[row];
        SCOPED_TRACE(c.why);
        auto* planCell = cell(*list, row);
        ASSERT_NE(planCell, nullptr);
        EXPECT_EQ(!planCell->transactView->isHidden(), c.cancelShown);
        EXPECT_EQ(!planCell->topUpView->isHidden(), c.topUpShown);
        EXPECT_EQ(planCell->transactViewHeightConstraint->constant(), c.strip);
    }
    // A record without values still gives a complete row: the amount reads as zero and the scheme
    // name is an empty text. The button's label is set although its view is hidden.
    auto* bareCell = cell(*list, 3);
    EXPECT_EQ(bareCell->amountsValueLabel->text(), "₹ 0");
    EXPECT_EQ(bareCell->schemeNameLabel->text(), "");
    EXPECT_EQ(bareCell->transactLabel->text(), "Cancel");
}

TEST_F(SystematicCornerScreenTest, theFilterSheetMarksTheStatusAndDoneReloadsTheList)
{
    auto* list = showFirstPage();
    ASSERT_TRUE(driver.tap("filterButton"));
    settle();
    auto* sheet = driver.visible<SCListFilterViewController>();
    ASSERT_NE(sheet, nullptr);
    // Gives the rows' titles with a star after the selected one, and "?" for a cell of another
    // class. It captures the sheet variable by reference, so after the variable is set to a newly
    // opened sheet it reads that one.
    auto marked = [&] {
        std::vector<std::string> rows;
        for (int row = 0; row < sheet->tableView->numberOfRows(0); ++row) {
            auto* radio = dynamic_cast<FilterRadioTableViewCell*>(sheet->tableView->cellForRow({ row, 0 }));
            rows.push_back(radio ? radio->titleLabe->text().value_or("") + (radio->radioButton->isSelected() ? "*" : "") : "?");
        }
        return rows;
    };
    // The sheet opens on the status the list is filtered by, which is "ACTIVE" from the start.
    EXPECT_EQ(marked(), (std::vector<std::string> { "ALL", "ACTIVE*", "CEASED", "CANCELLED", "COMPLETED" }));
    ASSERT_TRUE(driver.selectRow(sheet->tableView, { 3, 0 }));
    settle();
    EXPECT_EQ(marked(), (std::vector<std::string> { "ALL", "ACTIVE", "CEASED", "CANCELLED*", "COMPLETED" }));
    EXPECT_EQ(api->pages.size(), 1u) << "a tap sends nothing";

    ASSERT_TRUE(driver.tap("doneButton"));
    settle();
    EXPECT_EQ(driver.visible<SCListViewController>(), list);
    // The rows are cleared when the filter changes, before the reply arrives, so plans of the old
    // status are never shown while the new ones load.
    EXPECT_EQ(list->tableView->numberOfRows(0), 0) << "the rows go at once";
    EXPECT_EQ(api->asked().back(), (std::pair<std::string, int> { "CANCELLED", 0 }));
    // Three rows are fewer than a full page, so paging ends here, yet the heading still shows the
    // server's 3.
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(100, 3, 3));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 3);
    EXPECT_EQ(list->registrationLabel->text(), "Cancelled Registrations: ");
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "3");

    // Close discards a choice: nothing is sent, and the sheet opens on the list's status again.
    ASSERT_TRUE(driver.tap("filterButton"));
    settle();
    sheet = driver.visible<SCListFilterViewController>();
    ASSERT_NE(sheet, nullptr);
    // The tap moves the sheet's own copy of the filter. Closing throws that copy away, which is
    // why the count of requests stays at 2 and the next sheet marks "CANCELLED" again and not
    // "ALL".
    ASSERT_TRUE(driver.selectRow(sheet->tableView, { 0, 0 }));
    ASSERT_TRUE(driver.tap("closeButton"));
    settle();
    EXPECT_EQ(api->pages.size(), 2u);
    ASSERT_TRUE(driver.tap("filterButton"));
    settle();
    sheet = driver.visible<SCListFilterViewController>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(marked(), (std::vector<std::string> { "ALL", "ACTIVE", "CEASED", "CANCELLED*", "COMPLETED" }));
}

TEST_F(SystematicCornerScreenTest, aReplyToTheStatusBeforeTheFilterChangedIsDropped)
{
    auto* list = showFirstPage();
    // Leaves page 1 of the active plans unanswered, so that the filter changes while a request is
    // still on its way.
    scrollToEnd(list->tableView);
    ASSERT_EQ(api->pages.size(), 2u);
    // Sends request 2, page 0 of the ceased plans. Request 1 can still be answered afterwards, but
    // its rows belong to the old status and would mix into the new list if they were taken.
    list->applyFilter(SCFilterModel { "CEASED" });
    settle();
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(20, 20, 45)); // the "ACTIVE" page 1, late
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    // The old count of 45 stays until the reply to the new filter arrives, although the rows are
    // already gone.
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "45") << "nor does it touch the count";
    FakeSystematicCornerAPI::answer(api->pages, 2, planPage(0, 2, 2));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 2);
    EXPECT_EQ(list->registrationLabel->text(), "Ceased Registrations: ");
}

TEST_F(SystematicCornerScreenTest, aFailedLaterPageKeepsTheRowsAndRetryAppendsItOnce)
{
    auto* list = showFirstPage();
    scrollToEnd(list->tableView);
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(20, 20, 45));
    settle();
    scrollToEnd(list->tableView);
    // The third request fails without a payload. The 40 rows of the first two pages must stay, and
    // the error band is added to them instead of replacing the list.
    FakeSystematicCornerAPI::answer(api->pages, 2, SCListReply { false, "No internet connection!!!", std::nullopt });
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 40);
    EXPECT_EQ(count<ErrorView>(*list), 1);
    EXPECT_TRUE(toastShown("No internet connection!!!"));
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "45");

    ASSERT_TRUE(driver.tap("Retry"));
    settle();
    EXPECT_EQ(count<ErrorView>(*list), 0);
    EXPECT_EQ(api->asked().back(), (std::pair<std::string, int> { "ACTIVE", 2 })) << "the failed page, not the last good one";
    // This is the fourth request but it asks for page 2 again. Its five rows bring the list from
    // 40 to 45, which also shows that the failed attempt had added nothing.
    FakeSystematicCornerAPI::answer(api->pages, 3, planPage(40, 5, 45));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 45) << "its rows once";
}

// The failed page asked again as the list comes back to its end loads: the band goes with it.
TEST_F(SystematicCornerScreenTest, aFailedLaterPageThatLoadsWhenAskedAgainTakesItsBandAway)
{
    auto* list = showFirstPage();
    scrollToEnd(list->tableView);
    FakeSystematicCornerAPI::answer(api->pages, 1, SCListReply { false, "No internet connection!!!", std::nullopt });
    settle();
    ASSERT_EQ(count<ErrorView>(*list), 1);
    // Moves the last row out of the window. Scrolling to the end then shows row 19 anew, and that
    // showing asks for the failed page again without a tap on Retry.
    driver.scroll(list->tableView.get(), { 0, 0 });
    settle();
    scrollToEnd(list->tableView);
    // The three requests are page 0, the failed page 1 and page 1 once more.
    ASSERT_EQ(api->pages.size(), 3u) << "the page asked again";
    FakeSystematicCornerAPI::answer(api->pages, 2, planPage(20, 20, 45));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 40);
    EXPECT_EQ(count<ErrorView>(*list), 0);
}

// The same check runs after three causes of a page 0: a changed filter, a reload and a retry. They
// run on one screen, each starting from what the one before left behind, so their order matters.
TEST_F(SystematicCornerScreenTest, everyPageZeroShowsFromTheTopOfTheList)
{
    auto* list = showList();
    auto* table = list->tableView.get();
    // Answers the newest request, so it must be called while that one is still open. Calling it
    // twice without a new request between would answer a finished one.
    auto answerLast = [&](SCListReply const& reply) {
        FakeSystematicCornerAPI::answer(api->pages, api->pages.size() - 1, reply);
        settle();
    };
    // All 30 plans loaded and the list scrolled to its last row.
    auto scrolledToTheBottom = [&] {
        // Expects an open request for page 0 when it is called. The pages of 20 and 10 rows make
        // up the 30 plans, and because the second is short, the last scroll asks for nothing more.
        answerLast(planPage(0, 20, 30));
        scrollToEnd(table);
        answerLast(planPage(20, 10, 30));
        scrollToEnd(table);
        ASSERT_EQ(table->numberOfRows(0), 30);
        // Guards the setup: only when the list is scrolled far down would a short new page lie
        // above the window, so without this the later checks could pass for no reason.
        ASSERT_GT(table->contentOffset().y, 1000);
    };
    auto shownFromTheTop = [&](int rows, std::string const& firstScheme) {
        // The top is taken from the table's own minimum offset and not assumed to be zero. The
        // offset alone is not enough either, so the first visible row and its scheme name are
        // checked as well.
        EXPECT_EQ(table->contentOffset(), table->minimumContentOffset());
        EXPECT_EQ(table->numberOfRows(0), rows);
        auto visible = table->indexPathsForVisibleRows();
        ASSERT_FALSE(visible.empty()) << "rows under the list's window";
        EXPECT_EQ(visible.front(), ui::IndexPath(0, 0));
        ASSERT_NE(cell(*list, 0), nullptr);
        EXPECT_EQ(cell(*list, 0)->schemeNameLabel->text(), firstScheme);
    };

    scrolledToTheBottom();
    // Five rows follow a list of 30 that was scrolled to its end. If the old offset were kept, the
    // window would lie below all five and look empty.
    list->applyFilter(SCFilterModel { "CANCELLED" });
    settle();
    answerLast(planPage(100, 5, 5));
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "5");
    shownFromTheTop(5, "Scheme 100");

    SCOPED_TRACE("back to the active plans");
    list->applyFilter(SCFilterModel { "ACTIVE" });
    settle();
    scrolledToTheBottom();

    // Traces in the same scope add up, so a failure further down prints the earlier texts too. The
    // latest one names the step that failed.
    SCOPED_TRACE("a reload after a cancellation");
    // Calls the view model directly and keeps the filter, so the scroll position has to be reset
    // by the new page 0 and not by a change of status. The count of 29 stands for one plan fewer.
    list->viewModel.reload();
    settle();
    answerLast(planPage(0, 20, 29));
    shownFromTheTop(20, "Scheme 0");

    SCOPED_TRACE("Retry of a failed page 0");
    scrollToEnd(table);
    // Completes the 29 plans with 9 rows, so the list is again at its end before the filter
    // changes. The failed page 0 that follows leaves no rows, and Retry must still start at the
    // top.
    answerLast(planPage(20, 9, 29));
    scrollToEnd(table);
    list->applyFilter(SCFilterModel { "CEASED" });
    settle();
    answerLast(SCListReply { false, "No internet connection!!!", std::nullopt });
    ASSERT_TRUE(driver.tap("Retry"));
    settle();
    answerLast(planPage(200, 3, 3));
    shownFromTheTop(3, "Scheme 200");
}

TEST_F(SystematicCornerScreenTest, aServerThatCountsMoreThanItServesIsNotAskedWithoutEnd)
{
    auto* list = showList();
    FakeSystematicCornerAPI::answer(api->pages, 0, planPage(0, 20, 100));
    settle();
    scrollToEnd(list->tableView);
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(20, 20, 100));
    settle();
    scrollToEnd(list->tableView);
    // The total says 100 but the page has no rows. Judged by the total alone, 40 of 100 would mean
    // more to load, and every scroll to the end would send another request.
    FakeSystematicCornerAPI::answer(api->pages, 2, planPage(40, 0, 100));
    settle();
    scrollToEnd(list->tableView);
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->pages.size(), 3u) << "an empty page ends the requests";

    list->applyFilter(SCFilterModel { "ALL" });
    settle();
    FakeSystematicCornerAPI::answer(api->pages, 3, planPage(0, 20, 100));
    settle();
    scrollToEnd(list->tableView);
    // The new filter started again at page 0 with request 3. Seven rows are fewer than 20, so
    // after this page the list stops at 27 rows although the server still counts 100.
    FakeSystematicCornerAPI::answer(api->pages, 4, planPage(20, 7, 100));
    settle();
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->pages.size(), 5u) << "so does a short page";
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "100") << "the heading shows the server's count";
}

TEST_F(SystematicCornerScreenTest, aReplyWithoutAListShowsNoRecordsAndAnEmptyListAlsoACountOfZero)
{
    auto* list = showList();
    // The reply succeeds but has neither list nor count, so no page comes of it. The screen shows
    // its "no records" view and leaves heading and count as they were, which here means still
    // hidden.
    FakeSystematicCornerAPI::answer(api->pages, 0, SCListReply { true, "OK", SCListModel {} });
    settle();
    EXPECT_EQ(count<NoRecordView>(*list), 1);
    EXPECT_TRUE(driver.isTextShown("No Records Found"));
    EXPECT_TRUE(list->totalTransactionCountLabel->isHidden()) << "heading and count untouched";

    list->applyFilter(SCFilterModel {});
    settle();
    EXPECT_EQ(count<NoRecordView>(*list), 0) << "gone when the next request starts";
    EXPECT_EQ(api->pages.back().body, (Dict { { "pageIndex", 0 }, { "type", "SIP" }, { "status", "ALL" }, { "pageLimit", 20 } }));
    // The list is present but empty, so this one counts as a page: the same view appears and the
    // count is shown as 0. As the filter has no status, the heading begins with a blank.
    FakeSystematicCornerAPI::answer(api->pages, 1, planPage(0, 0, 0));
    settle();
    EXPECT_EQ(count<NoRecordView>(*list), 1);
    EXPECT_EQ(list->totalTransactionCountLabel->text(), "0");
    EXPECT_EQ(list->registrationLabel->text(), " Registrations: ");
}

TEST_F(SystematicCornerScreenTest, cancelShowsTheSummaryConfirmCancelsAndTheListLoadsAgain)
{
    auto* list = showList();
    FakeSystematicCornerAPI::answer(api->pages, 0, planPage(0, 5, 5));
    settle();
    // Row 3 holds plan P3, whose id and type go into the summary request. The later cancellation
    // sends the same two values.
    ASSERT_TRUE(driver.tap(cell(*list, 3)->transactButton));
    settle();
    auto* cancellation = driver.visible<SystematicCancellationDetailsVC>();
    ASSERT_NE(cancellation, nullptr);
    EXPECT_EQ(cancellation->navTitleLabel->text(), "SIP Cancellation Details");
    ASSERT_EQ(api->summaries.size(), 1u);
    EXPECT_EQ(api->summaries[0].body, (Dict { { "transactionId", "P3" }, { "transactionType", "SIP" } })) << "the fourth row's plan";
    EXPECT_EQ(cancellation->tableView->numberOfRows(0), 0) << "no rows before the summary";

    SystematicTransactionSummaryModel summary;
    summary.amount = 1234.567;
    summary.sipRegistrationNumber = "SR1";
    // A value the server left out must keep its row with an empty text. Dropping it would shift
    // the rows after it and change the 11 expected below.
    summary.noOfInstallment = std::nullopt;
    FakeSystematicCornerAPI::answer(api->summaries, 0, SystematicSummaryReply { true, "OK", summary });
    settle();
    ASSERT_EQ(cancellation->tableView->numberOfRows(0), 11);
    // Title and detail of a row, or two empty texts when there is no such cell. Row 9 is therefore
    // read after scrolling to the end.
    auto row = [&](int index) {
        auto* summaryCell = dynamic_cast<SystematicSummaryTableViewCell*>(cancellation->tableView->cellForRow({ index, 0 }));
        return summaryCell ? std::pair(summaryCell->titleLabel->text().value_or(""), summaryCell->detailLabel->text().value_or("")) : std::pair<std::string, std::string>();
    };
    EXPECT_EQ(row(0), (std::pair<std::string, std::string> { "SIP Registration Number", "SR1" }));
    EXPECT_EQ(row(7), (std::pair<std::string, std::string> { "Number of Installment", "" }));
    scrollToEnd(cancellation->tableView);
    // The amount is grouped and rounded to two decimals, from 1234.567 to 1,234.57. It has no
    // currency sign, as the title already names the currency.
    EXPECT_EQ(row(9), (std::pair<std::string, std::string> { "Installment Amount(INR)", "1,234.57" }));

    ASSERT_TRUE(driver.tap("confirmButton"));
    settle();
    ASSERT_EQ(api->cancels.size(), 1u);
    EXPECT_EQ(api->cancels[0].body, (Dict { { "transactionId", "P3" }, { "transactionType", "SIP" } }));
    // After a refusal the screen stays open and the list is not loaded again. Confirm must work a
    // second time, which the next tap checks by sending request 1.
    FakeSystematicCornerAPI::answer(api->cancels, 0, CancelTransactionReply { false, "Not allowed", std::nullopt });
    settle();
    EXPECT_TRUE(toastShown("Not allowed"));
    EXPECT_EQ(driver.visible<SystematicCancellationDetailsVC>(), cancellation) << "a failure stays";
    EXPECT_EQ(api->pages.size(), 1u);

    ASSERT_TRUE(driver.tap("confirmButton"));
    settle();
    FakeSystematicCornerAPI::answer(api->cancels, 1, CancelTransactionReply { true, "Cancelled.", std::nullopt });
    settle();
    EXPECT_EQ(driver.visible<SCListViewController>(), list) << "success pops";
    ASSERT_EQ(api->pages.size(), 2u) << "and the list asks for page 0 again, so the plan no longer offers Cancel";
    // The reload keeps the type and status of the first request, so the user comes back to the
    // same list and not to another filter.
    EXPECT_EQ(api->pages[1].body, api->pages[0].body);
    EXPECT_EQ(api->summaries.size(), 1u);
}

TEST_F(SystematicCornerScreenTest, aPlanWithoutAnIdSendsNothingAndSaysSo)
{
    auto* list = showList();
    SCListModel model;
    model.totalCount = 1;
    auto withoutId = plan(0, { "Cancel" });
    // Both requests need the transaction id, so without it neither may be sent. The missing type
    // costs only the first word of the title, which then begins with a blank.
    withoutId.identifier = withoutId.transactionId = std::nullopt;
    withoutId.type = std::nullopt;
    model.scListModelArray = std::vector<SCModel> { withoutId };
    FakeSystematicCornerAPI::answer(api->pages, 0, SCListReply { true, "OK", model });
    settle();
    ASSERT_TRUE(driver.tap(cell(*list, 0)->transactButton));
    settle();
    auto* cancellation = driver.visible<SystematicCancellationDetailsVC>();
    ASSERT_NE(cancellation, nullptr);
    EXPECT_EQ(cancellation->navTitleLabel->text(), " Cancellation Details");
    // The message appears on opening, when the summary cannot be asked for. Confirm can still be
    // tapped afterwards, and it must neither send a cancellation nor close the screen.
    EXPECT_TRUE(toastShown("Some error occurred, Please try again."));
    ASSERT_TRUE(driver.tap("confirmButton"));
    settle();
    EXPECT_TRUE(api->summaries.empty());
    EXPECT_TRUE(api->cancels.empty());
    EXPECT_EQ(driver.visible<SystematicCancellationDetailsVC>(), cancellation);
}

TEST_F(SystematicCornerScreenTest, topUpOpensTheRegisteredFormForASIPOnly)
{
    // The "SIP" storyboard registers the real form; this test starts with none.
    registerSIPTopUpScreen({});
    auto* list = showList();
    SCListModel model;
    model.totalCount = 2;
    // "Modify" is not "Cancel", so the second row offers the top-up button too. That lets the test
    // tap it and check that the plan's type, and not the button, decides whether the form opens.
    model.scListModelArray = std::vector<SCModel> { plan(0), plan(1, { "Cancel", "Modify" }, "STP") };
    FakeSystematicCornerAPI::answer(api->pages, 0, SCListReply { true, "OK", model });
    settle();

    ASSERT_TRUE(driver.tap(cell(*list, 0)->topUpButton));
    settle();
    EXPECT_EQ(driver.visible<SCListViewController>(), list) << "no form registered: nothing";

    std::vector<SCListTableCellViewModel> handed;
    // Stands in for the form and keeps the rows it is given. The order of the taps counts: the STP
    // is tried with a form registered, so its doing nothing comes from the type and not from a
    // missing form.
    registerSIPTopUpScreen([&handed](SCListTableCellViewModel const& row) {
        handed.push_back(row);
        return std::make_shared<ui::ViewController>();
    });
    ASSERT_TRUE(driver.tap(cell(*list, 1)->topUpButton));
    settle();
    EXPECT_EQ(driver.visible<SCListViewController>(), list) << "the top-up of an STP does nothing";
    EXPECT_TRUE(handed.empty());
    ASSERT_TRUE(driver.tap(cell(*list, 0)->topUpButton));
    settle();
    EXPECT_NE(driver.visible<SCListViewController>(), list);
    ASSERT_EQ(handed.size(), 1u);
    // The form gets the row's view model with the plan inside, so both the id and the formatted
    // amount can be read from it without another request.
    EXPECT_EQ(handed[0].modelObj->transactionId, "P0") << "the row whole";
    EXPECT_EQ(handed[0].amount(), "₹ 2,500.46");
}

}

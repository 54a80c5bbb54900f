// A paged list on a screen, driven as a finger would, against a fake data source whose replies
// the test sends by hand: pages of 20 appended without reloading the rows shown, a failed page
// that keeps the rows and is asked for again, and a late reply of a replaced filter.
#include "app/Helper/PagedList.h"

#include "platform/rx/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Testing.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// One text is the whole row. page() writes the filter and the row's index into it, as in "ALL 20",
// so a test can tell from a row which query and position it came from.
struct HoldingRow {
    std::string scheme;
    bool operator==(HoldingRow const&) const = default;
};

using HoldingsPage = Page<HoldingRow>;
using HoldingsPageReply = Reply<HoldingsPage>;

/// Records every request; each waits for the test's answer.
class FakeHoldingsSource {
public:
    struct Request {
        std::string filter;
        int pageIndex = 0;
        // A publish subject keeps nothing for later subscribers, so an answer reaches only a list
        // that is still subscribed when it is sent.
        rx::PublishSubject<HoldingsPageReply> reply;
    };

    rx::Observable<HoldingsPageReply> holdings(std::string const& filter, int pageIndex)
    {
        // The call itself is recorded, before anyone subscribes. The empty braces give each
        // request its own subject, so asking twice for the same page gives two requests that are
        // answered separately.
        requests.push_back({ filter, pageIndex, {} });
        return requests.back().reply.asObservable();
    }

    // The request number counts calls from 0 and is not the page index: when page 1 fails twice,
    // requests 1, 2 and 3 are all for page 1. The reply is followed by completion, as for a single
    // network call.
    void answer(size_t request, HoldingsPageReply const& reply)
    {
        // This ends only answer(), not the calling test. It keeps a request that was never made
        // from indexing past the end, and reports it as a failure instead.
        ASSERT_LT(request, requests.size());
        requests[request].reply.onNext(reply);
        requests[request].reply.onCompleted();
    }

    // Leaves the subjects out, so that the whole history of requests can be compared with a
    // literal list in one expectation.
    std::vector<std::pair<std::string, int>> asked() const
    {
        std::vector<std::pair<std::string, int>> pages;
        for (auto const& request : requests)
            pages.emplace_back(request.filter, request.pageIndex);
        return pages;
    }

    std::deque<Request> requests; // a deque: the subjects stay where the requests put them
};

/// Rows `first` to `first + count - 1` of a filter, with the server's count.
HoldingsPageReply page(std::string const& filter, int first, int count, int totalCount)
{
    // The argument first is a row index, not a page number: first 20 with count 20 gives rows 20
    // to 39. A count of 0 skips the loop and gives a successful reply without rows.
    HoldingsPage holdings;
    for (int row = first; row < first + count; ++row)
        holdings.rows.push_back({ filter + " " + std::to_string(row) });
    // Passed on as given and not checked against the rows, so a test can let the server claim 500
    // while sending an empty page.
    holdings.totalCount = totalCount;
    return { true, "OK", holdings };
}

// Keeps the text it was filled with in a plain field, which cellText() reads back to see what a
// visible row displays.
class HoldingCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    std::string shown;
};

/// A list screen as the app's paged screens build theirs: rows bound to the table, the last
/// row's display asking for the next page, failures in a message label above the rows.
class HoldingsScreen : public ui::ViewController {
public:
    explicit HoldingsScreen(std::shared_ptr<FakeHoldingsSource> source)
        : source_(std::move(source))
    {
    }

    // The order matters: the table and the button must exist before the paged list is made from
    // their events, and the list must exist before its rows, failures and replies are bound.
    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        // The paging tests rely on twenty rows not fitting into this height. If they did, the last
        // row would show at once and ask for page 1 without any scrolling.
        auto table = std::make_shared<ui::TableView>(ui::Rect { 0, 100, 375, 440 }, ui::TableViewStyle::Plain);
        table->name = "holdingsTable";
        table->registerCell<HoldingCell>("HoldingCell");
        // A borrowed pointer. The shared pointer ends with this method, and the view the table is
        // added to keeps it alive from then on.
        tableView = table.get();
        view()->addSubview(table);
        auto label = std::make_shared<ui::Label>(ui::Rect { 0, 40, 375, 20 });
        label->setHidden(true);
        messageLabel = label.get();
        view()->addSubview(label);
        auto button = std::make_shared<ui::Button>(ui::Rect { 0, 60, 100, 40 });
        // The tests find the button by this title when they tap "Retry".
        button->setTitle("Retry", ui::ControlState::Normal);
        view()->addSubview(button);

        // Built here and not in the constructor because two of its inputs come from controls that
        // exist only once the view is loaded. The filter asks for page 0, the display of the last
        // row for the next page, and the button for the failed one. The lambda copies the shared
        // source, so it does not depend on the screen.
        holdings.emplace(decltype(holdings)::value_type::Input { filter.asObservable(), tableView->rx().willDisplayLast(), button->rx().tap() },
            [source = source_](std::string const& filter, int pageIndex) { return source->holdings(filter, pageIndex); },
            NewQuery::clearsRows);
        // Cells are filled through this callback alone, so logging the row number here lets a test
        // prove that a visible row was not filled a second time.
        tableView->rx()
            .items<HoldingCell>(holdings->rows(), "HoldingCell",
                [this](int row, HoldingRow const& holding, HoldingCell& cell) {
                    cell.shown = holding.scheme;
                    configured.push_back(row);
                })
            .disposed(disposeBag);
        holdings->failures()
            .subscribe([this](std::string const& message) {
                messageLabel->setText(message);
                messageLabel->setHidden(false);
            })
            .disposed(disposeBag);
        // Only a successful reply hides the message. After a second failure in a row the label
        // stays up and its text is replaced by the newer message.
        holdings->replies()
            .filter([](auto const& event) { return event.reply.success; })
            .subscribe([this](auto const&) { messageLabel->setHidden(true); })
            .disposed(disposeBag);
    }

    // A behavior subject hands its current value to a new subscriber, so the first page of "ALL"
    // is asked for as soon as the view has loaded.
    rx::BehaviorSubject<std::string> filter { "ALL" };
    ui::TableView* tableView = nullptr;
    ui::Label* messageLabel = nullptr;
    std::vector<int> configured; // the rows whose cells were filled, in order
    // Empty until viewDidLoad() has run. The tests dereference it without checking because the
    // fixture's constructor has already put the screen into the window.
    std::optional<PagedList<std::string, HoldingRow>> holdings;

private:
    std::shared_ptr<FakeHoldingsSource> source_;

public:
    // Declared last, so it is destroyed first: the subscriptions capture this screen and end
    // before the list, the log and the pointers they use are gone.
    rx::DisposeBag disposeBag;
};

// The constructor loads the screen and lets pending work finish, so each test starts with request
// 0, page 0 of "ALL", already made and waiting for its answer.
class PagedListScreenTest : public ::testing::Test {
protected:
    PagedListScreenTest()
    {
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        driver.settle();
    }

    /// Drags the list so that its last row shows, as a finger scrolling to the end would.
    void scrollToEnd()
    {
        auto* table = screen->tableView;
        // The largest offset is the content height less the visible height. Content 100 high in a
        // table 440 high would give -340, which is raised to 0 so that a short list stays at its
        // top.
        driver.scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
    }
    void scrollToTop() { driver.scroll(screen->tableView, { 0, 0 }); }

    // Reads the list's own rows and not the table's cells, so rows scrolled out of sight are
    // included.
    std::vector<std::string> rowsShown() const
    {
        std::vector<std::string> rows;
        for (auto const& row : screen->holdings->currentRows())
            rows.push_back(row.scheme);
        return rows;
    }
    std::string cellText(int row) const
    {
        // A row without a cell gives null here and then "(not shown)", so a comparison fails with
        // readable text instead of a crash. Tests scroll to a row near the end before they read
        // it.
        auto* cell = dynamic_cast<HoldingCell*>(screen->tableView->cellForRow({ row, 0 }));
        return cell ? cell->shown : "(not shown)";
    }

    // The order of these members matters: the manual clock is in place before the window, driver
    // and screen are made and outlives them, and the source must exist before the screen that is
    // built from it.
    test::ManualClockScope clock;
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<FakeHoldingsSource> source = std::make_shared<FakeHoldingsSource>();
    std::shared_ptr<HoldingsScreen> screen = std::make_shared<HoldingsScreen>(source);
};

using Asked = std::vector<std::pair<std::string, int>>;

TEST_F(PagedListScreenTest, pagesOfTwentyAreAppendedAsTheLastRowShowsUntilTheServersCount)
{
    EXPECT_EQ(source->asked(), (Asked { { "ALL", 0 } }));
    source->answer(0, page("ALL", 0, 20, 45));
    driver.settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    EXPECT_EQ(cellText(0), "ALL 0");
    EXPECT_EQ(source->asked().size(), 1u) << "row 19 is below the screen: no next page yet";

    scrollToEnd();
    // Leaving the end and coming back displays the last row a second time while page 1 is still
    // unanswered, which must not lead to a second request.
    scrollToTop();
    scrollToEnd();
    EXPECT_EQ(source->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 } })) << "one request while the page loads";

    // Taken before the reply, while row 19 is on screen. With the log cleared as well, what
    // follows concerns only the effect of appending the page.
    auto* lastCell = screen->tableView->cellForRow({ 19, 0 });
    screen->configured.clear();
    source->answer(1, page("ALL", 20, 20, 45));
    driver.settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 40);
    EXPECT_EQ(screen->tableView->cellForRow({ 19, 0 }), lastCell) << "the rows shown keep their cells";
    EXPECT_EQ(std::count(screen->configured.begin(), screen->configured.end(), 19), 0) << "and are not filled again";
    EXPECT_EQ(screen->holdings->pageIndex(), 1);

    // The last row is now 39, so reaching the end asks for page 2. Its 5 rows bring the list to 20
    // + 20 + 5 = 45, the server's count.
    scrollToEnd();
    EXPECT_EQ(cellText(39), "ALL 39");
    ASSERT_EQ(source->asked().size(), 3u);
    EXPECT_EQ(source->asked().back(), (std::pair<std::string, int>("ALL", 2)));
    source->answer(2, page("ALL", 40, 5, 45));
    driver.settle();
    scrollToEnd();
    EXPECT_EQ(cellText(44), "ALL 44");
    EXPECT_EQ(source->asked().size(), 3u) << "45 rows of 45: paging has ended";
    EXPECT_FALSE(screen->holdings->hasMore());
}

TEST_F(PagedListScreenTest, aFailedSecondPageKeepsTheRowsReportsItsMessageAndIsAskedForAgain)
{
    source->answer(0, page("ALL", 0, 20, 45));
    driver.settle();
    scrollToEnd();
    // A failure carries a message and no page at all, which is different from a successful page
    // with no rows.
    source->answer(1, { false, "No internet connection!!!", std::nullopt });
    driver.settle();
    EXPECT_EQ(rowsShown().size(), 20u);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    EXPECT_EQ(cellText(19), "ALL 19");
    EXPECT_FALSE(screen->messageLabel->isHidden());
    EXPECT_EQ(screen->messageLabel->text(), "No internet connection!!!");
    EXPECT_EQ(screen->holdings->pageIndex(), 0) << "the failed page is not counted";

    // The last row was already on screen when the page failed. Scrolling away and back displays it
    // anew, and that display is what asks again.
    scrollToTop();
    scrollToEnd();
    EXPECT_EQ(source->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 }, { "ALL", 1 } })) << "the last row asks for the same page";
    source->answer(2, { false, "Some error occurred, Please try again.", std::nullopt });
    driver.settle();
    EXPECT_EQ(screen->messageLabel->text(), "Some error occurred, Please try again.");

    ASSERT_TRUE(driver.tap("Retry"));
    EXPECT_EQ(source->asked().back(), (std::pair<std::string, int>("ALL", 1))) << "Retry asks for the failed page, not a loaded one";
    source->answer(3, page("ALL", 20, 20, 45));
    driver.settle();
    EXPECT_TRUE(screen->messageLabel->isHidden());
    EXPECT_EQ(rowsShown().size(), 40u);
    // Index 20 is the first row after the old page. Together with the size of 40, it shows that
    // the two failures left neither a gap nor a duplicate.
    EXPECT_EQ(rowsShown()[20], "ALL 20") << "appended once";
}

TEST_F(PagedListScreenTest, aLateFirstPageReplyAfterAFilterChangeIsDropped)
{
    screen->filter.onNext("EQUITY");
    EXPECT_EQ(source->asked(), (Asked { { "ALL", 0 }, { "EQUITY", 0 } }));
    EXPECT_FALSE(source->requests[0].reply.hasObservers()) << "the replaced request is let go";

    // The answers come in the reverse order of the requests. The late one for "ALL" has 20 rows
    // and a count of 45, so it would show in both the rows and the total if it were taken.
    source->answer(1, page("EQUITY", 0, 3, 3));
    source->answer(0, page("ALL", 0, 20, 45));
    driver.settle();
    EXPECT_EQ(rowsShown(), (std::vector<std::string> { "EQUITY 0", "EQUITY 1", "EQUITY 2" }));
    EXPECT_EQ(screen->tableView->numberOfRows(0), 3);
    EXPECT_EQ(screen->holdings->totalCount(), 3);

    // A filter that changes what the list is about empties it at once; the new page 0 refills it.
    screen->filter.onNext("DEBT");
    driver.settle();
    // Checked before request 2 is answered, so the empty table comes from the filter change and
    // not from a reply.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    source->answer(2, page("DEBT", 0, 1, 1));
    driver.settle();
    EXPECT_EQ(cellText(0), "DEBT 0");
}

TEST_F(PagedListScreenTest, aReplyThatArrivesAtOnceIsTakenOnTheMainQueueAndAStreamErrorIsAFailure)
{
    // Replies come after the work that asked for them, never inside a row being shown.
    rx::PublishSubject<std::string> queries;
    // Never fires in this test, so only the two queries ask for a page.
    rx::PublishSubject<rx::Unit> lastRow;
    // This list stands apart from the fixture's screen. Its replies are ready at the moment of
    // subscription, unlike those of the fake source, which wait for the test.
    PagedList<std::string, HoldingRow> list({ queries, lastRow },
        [](std::string const& filter, int) -> rx::Observable<HoldingsPageReply> {
            if (filter == "broken")
                return rx::Observable<HoldingsPageReply>::error(rx::makeError("The network connection was lost."));
            return rx::just(page(filter, 0, 2, 2));
        });
    std::vector<std::string> failures;
    std::vector<bool> loading;
    rx::DisposeBag bag;
    list.failures().subscribe([&](std::string const& message) { failures.push_back(message); }).disposed(bag);
    list.isLoading().subscribe([&](bool busy) { loading.push_back(busy); }).disposed(bag);

    queries.onNext("ALL");
    // The reply has already been produced, yet the rows are still empty: it is taken only when the
    // manual clock runs the main queue.
    EXPECT_TRUE(list.currentRows().empty());
    clock.runUntilIdle();
    EXPECT_EQ(list.currentRows().size(), 2u);
    queries.onNext("broken");
    clock.runUntilIdle();
    EXPECT_EQ(failures, (std::vector<std::string> { "The network connection was lost." }));
    EXPECT_TRUE(list.currentRows().empty()) << "a failed page 0 leaves none of the rows it was to replace";
    // The first false is the idle state on subscribing. Each of the two queries then adds a true
    // and a false, so a failed load ends the busy state just as a successful one does.
    EXPECT_EQ(loading, (std::vector<bool> { false, true, false, true, false }));
}

TEST_F(PagedListScreenTest, aListThatKeepsItsRowsForANewQueryDropsThemAtOnceForAClearingOne)
{
    // Declared before the list, whose lambda holds it by reference, so it is still there when the
    // list is destroyed.
    FakeHoldingsSource holdings;
    rx::PublishSubject<std::string> queries;
    rx::PublishSubject<std::string> filters;
    rx::PublishSubject<rx::Unit> lastRow;
    // Both query inputs ask for page 0. They differ in the rows already loaded: firstPage keeps
    // them until the reply, clearingQuery drops them at once.
    PagedList<std::string, HoldingRow> list({ .firstPage = queries, .nextPage = lastRow, .clearingQuery = filters },
        [&holdings](std::string const& filter, int pageIndex) { return holdings.holdings(filter, pageIndex); });
    auto shown = [&list] { return list.currentRows().size(); };

    queries.onNext("ALL");
    holdings.answer(0, page("ALL", 0, 20, 45));
    clock.runUntilIdle();
    queries.onNext("ALL");
    EXPECT_EQ(shown(), 20u) << "asking again keeps the rows until the reply";
    filters.onNext("EQUITY");
    EXPECT_EQ(shown(), 0u) << "a filter takes them at once";
    // Request 1 is the repeated "ALL", which the filter replaced before it was answered. Request 2
    // belongs to "EQUITY".
    holdings.answer(1, page("ALL", 0, 20, 45));
    clock.runUntilIdle();
    EXPECT_EQ(shown(), 0u) << "the replaced reply is dropped";
    // 20 rows of 30 leave more to load, so the last row's display below is allowed to ask for page
    // 1.
    holdings.answer(2, page("EQUITY", 0, 20, 30));
    clock.runUntilIdle();
    EXPECT_EQ(list.currentRows().front().scheme, "EQUITY 0");

    // The next page is asked for with "EQUITY", the latest query, although it came through the
    // clearing input and not the first one.
    lastRow.onNext({});
    ASSERT_EQ(holdings.asked().back(), (std::pair<std::string, int>("EQUITY", 1)));
    holdings.answer(3, { false, "No internet connection!!!", std::nullopt });
    clock.runUntilIdle();
    EXPECT_EQ(shown(), 20u) << "a failed later page keeps them";
}

TEST_F(PagedListScreenTest, aLaterPageWithoutRowsEndsTheListWhateverTheServersCount)
{
    source->answer(0, page("ALL", 0, 20, 500));
    driver.settle();
    scrollToEnd();
    // By the count, 480 rows are still to come. If an empty page did not end the list, each
    // display of the last row would ask again without ever getting further.
    source->answer(1, page("ALL", 20, 0, 500));
    driver.settle();
    scrollToTop();
    scrollToEnd();
    EXPECT_EQ(source->asked().size(), 2u) << "no third request for a list that has ended";
    EXPECT_FALSE(screen->holdings->hasMore());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
}

}

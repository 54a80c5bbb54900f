// The history tab as a finger walks it: the first page and the next ones, the filter sheet, the
// dashboard's status entry, failures, a transaction's detail and starting it again.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Modules/Transactions/View/TrancsactionTableViewCell.h"
#include "app/Modules/Transactions/View/TransactionDetailViewController.h"
#include "app/Modules/Transactions/View/TransactionFilterViewController.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Modules/Transactions/View/TrnxDetailTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/services/Toast.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WindowLayers.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace plenwick;

namespace {

/// Records each request and answers when the test says so.
class FakeTransactionsAPI final : public TransactionsAPI {
public:
    // One request together with the subject that will answer it. A publish subject reaches those
    // subscribed at the time and replays nothing, so the caller must have subscribed before a test
    // answers.
    template<class R>
    struct Pending {
        Dict body;
        rx::PublishSubject<R> reply;
    };

    rx::Observable<TransactionListReply> transactionsList(Dict const& parameters) override
    {
        // Recorded when the method is called, so the order in `pages` is the order of asking, and
        // a test names a request by its position.
        pages.push_back({ parameters, {} });
        return pages.back().reply.asObservable();
    }
    rx::Observable<TransactionSummaryReply> transactionsSummary(Dict const& parameters) override
    {
        summaries.push_back({ parameters, {} });
        return summaries.back().reply.asObservable();
    }

    // Sends one reply and completes the stream, so a request can be answered once. The ASSERT
    // leaves this function and not the calling test, which goes on with the failure recorded.
    template<class R>
    static void answer(std::deque<Pending<R>>& requests, size_t index, R const& reply)
    {
        ASSERT_LT(index, requests.size());
        requests[index].reply.onNext(reply);
        requests[index].reply.onCompleted();
    }
    // The page indexes asked for so far, oldest first. A body without a whole-number index is
    // listed as -1, so it shows up in a comparison and is not skipped.
    std::vector<int> asked() const
    {
        std::vector<int> list;
        for (auto const& page : pages)
            list.push_back(static_cast<int>(dict::integer(page.body, "pageIndex").value_or(-1)));
        return list;
    }

    // A deque, because adding a request at the end leaves references to the earlier ones valid
    // while their replies are still pending.
    std::deque<Pending<TransactionListReply>> pages;
    std::deque<Pending<TransactionSummaryReply>> summaries;
};

// A successful reply with `count` rows numbered from `first`. page(20, 20, 45) holds U20 to U39
// with amounts 1020 to 1039 and claims 45 in all; the total is passed on as given and not checked
// against the rows.
TransactionListReply page(int first, int count, std::optional<int> total)
{
    TransactionListModel model;
    model.totalTransactions = total;
    // Makes the list present even when no row follows, so page(0, 0, 0) is an empty history and
    // not a reply without a list.
    model.transactionList.emplace();
    for (int number = first; number < first + count; ++number) {
        TransactionModel row;
        row.transactionsId = "U" + std::to_string(number);
        row.folioNumber = "F1";
        row.scheme = "Scheme " + std::to_string(number);
        row.amount = 1000 + number;
        row.transactionStatus = "PROCESSED";
        model.transactionList->push_back(row);
    }
    return { true, "OK", model };
}

// The same summary for each kind of transaction; the type alone varies. The option is "Dividend",
// so the investment type shown and carried on is the reinvest option, "Reinvest".
TransactionSummaryModel summaryOf(std::string type)
{
    TransactionSummaryModel summary;
    summary.type = std::move(type);
    summary.folioNumber = "F2";
    summary.amount = 1500;
    summary.transactionDate = "05-Feb-2024";
    summary.schemeName = "ZORV Mid Cap Fund - Dividend";
    summary.status = "PROCESSED";
    summary.option = "Dividend";
    summary.dividendReinvestOption = "Reinvest";
    return summary;
}

// Shows the history alone on a navigation stack in the shell's window, with the recording API in
// place of the network. Tests count requests by position in `api->pages`, answer them one at a
// time and settle the clock after each step, so they decide which reply arrives first.
class TransactionsScreenTest : public ::testing::Test {
protected:
    TransactionsViewController* showHistory()
    {
        auto screen = instantiate<TransactionsViewController>(AppStoryboard::tabBar);
        // Set before the screen goes into the window: its first appearance already asks for page
        // 0, and that request has to reach the recording API.
        screen->API = api;
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        settle();
        // The stack owns the screen, so the pointer is good for as long as `stack` keeps it.
        return screen.get();
    }
    /// The screen appears again (back from a pushed screen).
    void reappear()
    {
        // Covering the screen and settling before the pop gives it a full disappearance and then a
        // full appearance, and the appearance starts a new load.
        stack->pushViewController(std::make_shared<ui::ViewController>(), false);
        settle();
        stack->popViewController(false);
        settle();
    }
    void settle() { app.shell.clock.runUntilIdle(); }
    void scrollToEnd(ui::TableView* table)
    {
        // The furthest offset is the content's height less the visible height: 2000 points in a
        // table of 600 give 1400. Content shorter than the table would give a negative offset, so
        // it stops at zero.
        driver.scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
        settle();
    }
    TrancsactionTableViewCell* cell(TransactionsViewController& list, int row)
    {
        // The index path is row first, then section; the cast gives null for a cell of another
        // kind.
        return dynamic_cast<TrancsactionTableViewCell*>(list.tableView->cellForRow({ row, 0 }));
    }
    // Finds the first view of type V among the direct subviews of the screen's view; deeper views
    // are not searched. Null is how the tests read that no such overlay is shown.
    template<class V>
    V* overlay(ui::ViewController& screen) const
    {
        for (auto const& view : screen.view()->subviews())
            if (auto* found = dynamic_cast<V*>(view.get()))
                return found;
        return nullptr;
    }
    bool toastShown(std::string const& text) const
    {
        auto overlays = driver.overlayTexts();
        // The whole text has to match, not a part of it.
        return std::find(overlays.begin(), overlays.end(), text) != overlays.end();
    }
    TransactionFilterViewController* openFilter()
    {
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. Callers check the returned pointer before they use it.
        EXPECT_TRUE(driver.tap("filterButton"));
        settle();
        return driver.visible<TransactionFilterViewController>();
    }

    test::SignedInShell app;
    // Built from the shell's window, so `app` has to be declared above it: members are initialised
    // in the order of their declaration.
    ui::testing::Driver driver { *app.window };
    std::shared_ptr<FakeTransactionsAPI> api = std::make_shared<FakeTransactionsAPI>();
    std::shared_ptr<ui::NavigationController> stack;
};

}

TEST(TransactionsTab, theFirstAppearanceAsksOnceForPageZeroWithoutAnOverlay)
{
    test::SignedInShell app;
    // The handler gives the same list reply to whatever is asked, the later summary request
    // included. That is enough here, since the test looks at what the summary request sends and
    // not at its answer.
    app.shell.handler = [](net::FakeTransport::Recorded const&) {
        return net::FakeReply::json(R"({"status": true, "message": "OK", "data": {"totalTransactions": 1, "transactionList": [
            {"amount": 2500, "transactionStatus": "PENDING", "scheme": "ZORV Liquid Fund", "folioNumber": "F1", "transactionsId": "U9",
             "date": "01-Jan-2024", "transactionType": "PURCHASE"}]}})");
    };
    app.installTabs();
    app.tabs()->setSelectedIndex(2);
    bool overlaid = false;
    ASSERT_TRUE(app.shell.runUntil([&] {
        // Sampled at each poll and kept, so an overlay that came and went before the first request
        // is still noticed.
        overlaid = overlaid || services::ProgressHUD::isVisible();
        return !app.shell.requests().empty();
    }));
    auto* history = dynamic_cast<TransactionsViewController*>(app.tab(2)->viewControllers().front().get());
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(app.shell.runUntil([&] { return history->tableView->numberOfRows(0) == 1; }));
    auto requests = app.shell.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_TRUE(requests[0].url.ends_with("/transaction/list")) << requests[0].url;
    // Both sides are parsed, so the order of the keys and the spacing in the sent text do not
    // matter.
    EXPECT_EQ(dict::parse(requests[0].body), dict::parse(R"({"fromAmount":0,"fromDate":"","pageIndex":0,"pageLimit":20,"searchText":"",
        "sortKey":"transactionDateTime","sortValue":"DESC","sourceType":["ALL"],"toAmount":9223372036854775807,"toDate":"",
        "transactionNature":"ALL","transactionStatus":["PROCESSED"],"transactionType":["ALL"]})"));
    EXPECT_FALSE(overlaid);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_EQ(history->countLabel->text(), "1");

    // The pending row: its amount, its status in its colour, and no "View Detail".
    auto* row = dynamic_cast<TrancsactionTableViewCell*>(history->tableView->cellForRow({ 0, 0 }));
    ASSERT_NE(row, nullptr);
    // Lets the pending layout run before the colour is read, so a layout pass that put a default
    // colour back would be seen.
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(row->amountLabel->text(), "₹ 2500.0");
    EXPECT_EQ(row->transactionStatusLabel->text(), "● PENDING");
    EXPECT_EQ(row->transactionStatusLabel->textColor(), (ui::Color { 0.36, 0.80, 0.76 })) << "kept through the layout pass";
    EXPECT_TRUE(row->buttonStackView->isHidden());
    EXPECT_FALSE(app.driver.isTextShown("View Detail"));
    // Its card, and the row, end under the figures: no blank foot where "View Detail" would be.
    auto* card = row->buttonStackView->superview();
    ASSERT_NE(card, nullptr);
    // Measured inside the card: no more than 8 points may lie between the folio label's foot and
    // the card's. The next check does the same between the card and its row, with 4 points.
    EXPECT_LE(card->bounds().height() - row->folioLabel->frame().maxY(), 8.0);
    EXPECT_LE(row->frame().height() - card->frame().maxY(), 4.0);

    // A detail asks for its summary with the row's folio and id.
    history->didTappedAction(0);
    ASSERT_TRUE(app.shell.runUntil([&] { return app.shell.requests().size() == 2; }));
    auto summary = app.shell.requests()[1];
    EXPECT_TRUE(summary.url.ends_with("/transaction/summary")) << summary.url;
    // The id the list calls transactionsId is sent as uuid in the summary request.
    EXPECT_EQ(dict::parse(summary.body), (Dict { { "folioNumber", "F1" }, { "uuid", "U9" } }));
}

// The history's next page fails with the "+" on screen, on either phone: the toast's words stand
// clear of the button, so neither covers the other, and the button still takes its taps.
TEST(TransactionsTab, aFailedNextPagesToastStandsClearOfTheFloatingButton)
{
    for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        // Declared before the shell, so the shell is built on a phone of this size, and destroyed
        // after it at the end of the round.
        test::PhoneScreen phone(size);
        test::SignedInShell app;
        app.shell.handler = [](net::FakeTransport::Recorded const& request) {
            // Page 0 is answered and a later page times out. A list request whose body has no page
            // index fails too, since an empty optional differs from 0.
            if (request.url.ends_with("/transaction/list") && dict::integer(dict::parse(request.body).value_or(Dict()), "pageIndex") != 0)
                return net::FakeReply::failure(net::Error::Kind::TimedOut);
            std::string rows;
            for (int index = 0; index < 20; ++index)
                rows += std::string(index ? "," : "") + R"({"amount": 1000, "transactionStatus": "PROCESSED", "scheme": "ZORV Liquid Fund",
                    "folioNumber": "F1", "transactionsId": "U)" + std::to_string(index) + R"(", "date": "01-Jan-2024", "transactionType": "PURCHASE"})";
            return net::FakeReply::json(R"({"status": true, "message": "OK", "data": {"totalTransactions": 45, "transactionList": [)" + rows + "]}}");
        };
        app.installTabs();
        app.tabs()->setSelectedIndex(2);
        auto* history = dynamic_cast<TransactionsViewController*>(app.tab(2)->viewControllers().front().get());
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(app.shell.runUntil([&] { return history->tableView->numberOfRows(0) == 20; }));
        auto* table = history->tableView.get();
        // Brings the last of the 20 rows into sight. With 45 in all there is more to load, so this
        // asks for page 1, the request that fails.
        app.driver.scroll(table, { 0, std::max(0.0, table->contentSize().height - table->bounds().height()) });
        services::Toast* toast = nullptr;
        ASSERT_TRUE(app.shell.runUntil([&] {
            // The overlays are searched again at each poll because the toast appears some time
            // after the failed reply. It is recognised by its message, so another toast would not
            // end the wait.
            for (auto* overlay : app.window->overlays()) {
                auto* shown = dynamic_cast<services::Toast*>(overlay);
                if (shown && shown->message() == "Some error occurred, Please try again.")
                    toast = shown;
            }
            return toast != nullptr;
        }));
        auto const& fab = *app.tabs()->fab;
        ui::WindowLayers walk(*app.window);
        ASSERT_TRUE(walk.isShown(&fab)) << "the \"+\" is on screen";
        // Frames are compared, not looks: the toast could be drawn clear of the button and still
        // take its taps. The reachability check below covers that side.
        EXPECT_FALSE(toast->frame().intersects(fab.frame())) << "the toast's words and the \"+\" do not overlap";
        EXPECT_GE(toast->frame().minX(), 0);
        EXPECT_LE(toast->frame().maxX(), size.width) << "on screen";
        // Converting the bar's own origin to a null view gives its top edge in the window's
        // coordinates, the ones the toast's frame is compared in.
        EXPECT_LE(toast->frame().maxY(), app.tabs()->tabBar()->convert({ 0, 0 }, nullptr).y) << "above the tab bar";
        EXPECT_TRUE(walk.isReachable(&fab)) << "the \"+\" still takes a tap; the toast's area holds none of it";
        EXPECT_FALSE(toast->canReceiveTouches());
        EXPECT_EQ(history->tableView->numberOfRows(0), 20) << "the rows stay";
        EXPECT_EQ(history->countLabel->text(), "45") << "and their count";
        // The failure asks for nothing more by itself: the page comes again with the next scroll.
        test::runMainQueueUntil([] { return false; }, 0.3);
        app.shell.clock.advance(3);
        test::runMainQueueUntil([] { return false; }, 0.3);
        auto sent = app.shell.requests();
        auto lists = std::count_if(sent.begin(), sent.end(), [](auto const& request) { return request.url.ends_with("/transaction/list"); });
        // Page 0 and the failed page 1.
        EXPECT_EQ(lists, 2);
    }
}

TEST_F(TransactionsScreenTest, pagesThroughFortyFiveTransactions)
{
    auto* list = showHistory();
    ASSERT_EQ(api->asked(), (std::vector<int> { 0 }));
    FakeTransactionsAPI::answer(api->pages, 0, page(0, 20, 45));
    settle();
    EXPECT_EQ(list->countLabel->text(), "45");
    ASSERT_EQ(list->tableView->numberOfRows(0), 20);
    EXPECT_EQ(cell(*list, 0)->amountLabel->text(), "₹ 1000.0");
    EXPECT_FALSE(cell(*list, 0)->buttonStackView->isHidden());
    EXPECT_EQ(cell(*list, 0)->actionButton->title(ui::ControlState::Normal), "View Detail");

    scrollToEnd(list->tableView);
    // The second scroll reaches the same last row while page 1 is still unanswered, so it must not
    // send a second request for it.
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->asked(), (std::vector<int> { 0, 1 })) << "row 19 twice asks once";
    FakeTransactionsAPI::answer(api->pages, 1, page(20, 20, 45));
    settle();
    scrollToEnd(list->tableView);
    EXPECT_EQ(api->asked(), (std::vector<int> { 0, 1, 2 })) << "row 39";
    // Five rows bring the list to 45, the stated total, and that is what ends the paging: the last
    // scroll finds nothing left to ask for.
    FakeTransactionsAPI::answer(api->pages, 2, page(40, 5, 45));
    settle();
    scrollToEnd(list->tableView);
    EXPECT_EQ(list->tableView->numberOfRows(0), 45);
    EXPECT_EQ(api->pages.size(), 3u) << "row 44 asks for nothing";

    // Coming back asks for page 0 again; the rows stay until it arrives, then it replaces them.
    reappear();
    EXPECT_EQ(api->asked(), (std::vector<int> { 0, 1, 2, 0 }));
    EXPECT_EQ(list->tableView->numberOfRows(0), 45);
    // Request 3 is the page 0 of the new appearance. Its 20 rows replace the 45, so paging starts
    // over from the first page.
    FakeTransactionsAPI::answer(api->pages, 3, page(0, 20, 45));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);
}

TEST_F(TransactionsScreenTest, aReplyOfAReplacedLoadIsDropped)
{
    auto* list = showHistory();
    FakeTransactionsAPI::answer(api->pages, 0, page(0, 20, 45));
    settle();
    scrollToEnd(list->tableView);
    ASSERT_EQ(api->asked(), (std::vector<int> { 0, 1 }));
    reappear(); // page 0 of a new load while page 1 is on its way
    // Answers the earlier request after the new load has begun. Request 1 is the old page 1 and
    // request 2 the new page 0, so replies arrive for both loads while just the newer one counts.
    FakeTransactionsAPI::answer(api->pages, 1, page(20, 20, 45));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 20) << "the late page 1 is not appended";
    // Numbered from 100 so the new rows can be told from the old ones: page(0, 20, 45) would look
    // the same as what is already shown.
    FakeTransactionsAPI::answer(api->pages, 2, page(100, 20, 45));
    settle();
    ASSERT_EQ(list->viewModel.pages()->currentRows().size(), 20u);
    EXPECT_EQ(list->viewModel.pages()->currentRows()[0].scheme, "Scheme 100");
}

TEST_F(TransactionsScreenTest, failuresAreNotAnEmptyHistory)
{
    auto* list = showHistory();
    // A failure that arrives as a reply: its status is false and it has no model, while the stream
    // itself ends normally. The error view shows the reply's message.
    FakeTransactionsAPI::answer(api->pages, 0, TransactionListReply { false, "Some error occurred, Please try again.", std::nullopt });
    settle();
    auto* error = overlay<ErrorView>(*list);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->descriptionLbl->text(), "Some error occurred, Please try again.");
    EXPECT_EQ(overlay<NoRecordView>(*list), nullptr);

    // Retry asks for the same page, and its rows replace the error.
    ASSERT_TRUE(driver.tap(error->retryBtn.get()));
    settle();
    EXPECT_EQ(api->asked(), (std::vector<int> { 0, 0 }));
    EXPECT_EQ(overlay<ErrorView>(*list), nullptr);
    // Request 1 is the retry. The error is already gone at this point, since the new request takes
    // it down before any answer comes.
    FakeTransactionsAPI::answer(api->pages, 1, page(0, 20, 45));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);

    // A later page that fails keeps the rows and the count and says so at once in a toast, with
    // no error band; the page index steps back to the last page shown.
    scrollToEnd(list->tableView);
    ASSERT_EQ(api->asked(), (std::vector<int> { 0, 0, 1 }));
    FakeTransactionsAPI::answer(api->pages, 2, TransactionListReply { false, "No internet connection!!!", std::nullopt });
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);
    EXPECT_EQ(list->countLabel->text(), "45");
    EXPECT_TRUE(toastShown("No internet connection!!!"));
    EXPECT_EQ(overlay<ErrorView>(*list), nullptr);
    // Asking for page 1 moved the index to 1, and the failure moves it back to 0. Left at 1, the
    // next scroll to the end would ask for page 2 and leave out rows 20 to 39.
    EXPECT_EQ(list->viewModel.transactionFilterModel->pageIndex, 0);
    // The next scroll to the end asks for that page again, and its rows follow the ones shown.
    driver.scroll(list->tableView, { 0, list->tableView->contentOffset().y - 1200 });
    settle();
    EXPECT_EQ(api->pages.size(), 3u) << "nothing asked for on the way up";
    scrollToEnd(list->tableView);
    ASSERT_EQ(api->asked(), (std::vector<int> { 0, 0, 1, 1 }));
    FakeTransactionsAPI::answer(api->pages, 3, page(20, 20, 45));
    settle();
    ASSERT_EQ(list->tableView->numberOfRows(0), 40);
    // Row 20 is the first of the repeated page, so its rows follow straight on from the 20 already
    // there, with no gap and no double.
    EXPECT_EQ(list->viewModel.pages()->currentRows()[20].scheme, "Scheme 20");
    EXPECT_EQ(list->countLabel->text(), "45");
    EXPECT_EQ(list->viewModel.transactionFilterModel->pageIndex, 1);

    // A successful empty reply is the empty history.
    reappear();
    // Status true, with a list that is present but empty. Together with the failed reply above
    // this shows the two cases kept apart: a failure gives the error view, an empty success the
    // no-records view.
    FakeTransactionsAPI::answer(api->pages, 4, page(0, 0, 0));
    settle();
    auto* none = overlay<NoRecordView>(*list);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->descriptionLbl->text(), "No Transactions Found");
    EXPECT_EQ(list->countLabel->text(), "0");
    reappear();
    EXPECT_EQ(overlay<NoRecordView>(*list), nullptr) << "a new load takes it away";
}

TEST_F(TransactionsScreenTest, aFilterEmptiesTheListAtOnceAndItsFailedFirstPageShowsOnlyTheError)
{
    auto* list = showHistory();
    FakeTransactionsAPI::answer(api->pages, 0, page(0, 11, 11));
    settle();
    ASSERT_EQ(list->tableView->numberOfRows(0), 11);
    ASSERT_EQ(list->countLabel->text(), "11");

    // Back on the tab, then Reset and Done before that page 0 answers: the rows and their count
    // go at once, and the late page 0 of the last filter is dropped.
    reappear();
    auto* sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(driver.tap("resetButton"));
    ASSERT_TRUE(driver.tap("doneButton"));
    settle();
    // Three loads of page 0: the first appearance, the second one, and Done. Just the last may
    // still fill the list.
    ASSERT_EQ(api->asked(), (std::vector<int> { 0, 0, 0 }));
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    EXPECT_EQ(list->countLabel->text(), "0");
    // Request 1 belongs to the filter that Done replaced. Its 11 rows arrive after the list was
    // emptied and must not bring the old rows back.
    FakeTransactionsAPI::answer(api->pages, 1, page(0, 11, 11));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);

    // The filter's page 0 fails: its error and Retry, with no rows behind them.
    FakeTransactionsAPI::answer(api->pages, 2, TransactionListReply { false, "No internet connection!!!", std::nullopt });
    settle();
    auto* error = overlay<ErrorView>(*list);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->descriptionLbl->text(), "No internet connection!!!");
    EXPECT_EQ(overlay<NoRecordView>(*list), nullptr);
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    EXPECT_EQ(list->countLabel->text(), "0");

    ASSERT_TRUE(driver.tap(error->retryBtn.get()));
    settle();
    EXPECT_EQ(overlay<ErrorView>(*list), nullptr);
    ASSERT_EQ(api->pages.size(), 4u);
    // The whole bodies are compared, so the retry has to keep the filter's fields and not merely
    // the page index.
    EXPECT_EQ(api->pages[3].body, api->pages[2].body) << "Retry asks for the filter's page 0 again";
    FakeTransactionsAPI::answer(api->pages, 3, page(0, 20, 30));
    settle();
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);
    EXPECT_EQ(list->countLabel->text(), "30");

    // A failed page 0 of an appearance takes its rows too; applying a filter takes its error.
    reappear();
    FakeTransactionsAPI::answer(api->pages, 4, TransactionListReply { false, "Some error occurred, Please try again.", std::nullopt });
    settle();
    EXPECT_NE(overlay<ErrorView>(*list), nullptr);
    EXPECT_EQ(list->tableView->numberOfRows(0), 0);
    EXPECT_EQ(list->countLabel->text(), "0");
    // Called directly, without the sheet, and checked without running the clock: the error has to
    // go with the call itself and not with the reply.
    list->applyFilter(*list->viewModel.transactionFilterModel);
    EXPECT_EQ(overlay<ErrorView>(*list), nullptr);
}

TEST_F(TransactionsScreenTest, theFilterSheetHandsItsCopyBackOnDoneOnly)
{
    auto* list = showHistory();
    FakeTransactionsAPI::answer(api->pages, 0, page(0, 20, 45));
    settle();

    // Type SIP and a to-amount of 5000, then Done: page 0 of that filter, the rows gone.
    auto* sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    // Row 1 of section 3, the transaction types; it is sent as "SIP" below.
    ASSERT_TRUE(driver.selectRow(sheet->fileterTableView, { 1, 3 }));
    // Row 1 of section 1 is the upper amount. Its filter value is 0 at this point, and the field
    // shows that as empty text under a placeholder, not as a zero.
    auto* toAmount = dynamic_cast<FilterTextViewTableViewCell*>(sheet->fileterTableView->cellForRow({ 1, 1 }));
    ASSERT_NE(toAmount, nullptr);
    EXPECT_EQ(toAmount->textField->text(), "");
    EXPECT_EQ(toAmount->textField->placeholder(), "Amount");
    ASSERT_TRUE(driver.tap(toAmount->textField));
    ASSERT_TRUE(driver.type(toAmount->textField, "5000"));
    ASSERT_TRUE(driver.tap("doneButton"));
    settle();
    ASSERT_EQ(api->pages.size(), 2u) << "Done sends once; the sheet's going sends nothing";
    EXPECT_EQ(api->pages[1].body["toAmount"], 5000);
    EXPECT_EQ(api->pages[1].body["transactionType"], Dict::array({ "SIP" }));
    EXPECT_EQ(api->pages[1].body["pageIndex"], 0);

    // The dashboard's status keeps the type chosen in the sheet; it loads at the next appearance.
    list->updateTransactionStatus(TransactionStatus::pendingAproval, "01-Jan-2024", "15-Jan-2024");
    settle();
    // The status entry only changes the filter. The request waits for the next appearance, so one
    // load goes out where two would otherwise follow each other.
    EXPECT_EQ(api->pages.size(), 2u);
    reappear();
    ASSERT_EQ(api->pages.size(), 3u);
    EXPECT_EQ(api->pages[2].body["transactionStatus"], Dict::array({ "PENDING" }));
    EXPECT_EQ(api->pages[2].body["fromDate"], "01-Jan-2024");
    EXPECT_EQ(api->pages[2].body["toDate"], "15-Jan-2024");
    EXPECT_EQ(api->pages[2].body["transactionType"], Dict::array({ "SIP" }));

    // Reset then close: nothing.
    sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(driver.tap("resetButton"));
    ASSERT_TRUE(driver.tap("closeButton"));
    settle();
    // The reset changed the sheet's copy, and closing drops that copy. The screen's own filter
    // therefore still holds "SIP", as the next line shows.
    EXPECT_EQ(api->pages.size(), 3u);
    EXPECT_EQ(list->viewModel.transactionFilterModel->transactionType, "SIP");

    // Reset then Done: the defaults.
    sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(driver.tap("resetButton"));
    ASSERT_TRUE(driver.tap("doneButton"));
    settle();
    ASSERT_EQ(api->pages.size(), 4u);
    // The expected body comes from a fresh view model, not from a written-out list, so the check
    // follows the defaults if they change: Reset and Done must send what a first load sends.
    EXPECT_EQ(api->pages[3].body, TransactionsViewModel::body(*[] {
        TransactionsViewModel defaults;
        defaults.initializeFilterModel();
        return defaults.transactionFilterModel;
    }(), 0));
}

TEST_F(TransactionsScreenTest, anEmptyDateFieldTakesTodayAndItsWheelStopsThere)
{
    showHistory();
    auto* sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    auto* start = dynamic_cast<FilterTextViewTableViewCell*>(sheet->fileterTableView->cellForRow({ 0, 0 }));
    ASSERT_NE(start, nullptr);
    auto noon = test::ManualClockScope::utc(2024, 2, 5, 12);
    // The clock moves by a distance and cannot be set to a time, so the step is the difference to
    // noon in seconds. It comes before the tap, because the field takes its date from the clock
    // when editing begins.
    app.shell.clock.advance(std::chrono::duration<double>(noon - app.shell.clock.now()).count());
    ASSERT_TRUE(driver.tap(start->textField));
    EXPECT_EQ(start->textField->text(), "05-Feb-2024");
    auto* wheel = dynamic_cast<ui::DatePicker*>(start->textField->inputView.get());
    ASSERT_NE(wheel, nullptr);
    // The limit is the very moment of the tap, not the end of the day, so the wheel cannot pass
    // today.
    EXPECT_EQ(wheel->maximumDate(), noon);
    ASSERT_TRUE(driver.dismissKeyboard());
    // Read once the keyboard is down. The date was filled in by the tap alone and has reached the
    // filter without the wheel being turned.
    EXPECT_EQ(sheet->viewModel->transactionfilterModel->fromDate, "05-Feb-2024");
}

TEST_F(TransactionsScreenTest, aFilterDateTakesNoTypedTextOnlyTheWheelsDate)
{
    showHistory();
    auto* sheet = openFilter();
    ASSERT_NE(sheet, nullptr);
    auto noon = test::ManualClockScope::utc(2024, 2, 5, 12);
    app.shell.clock.advance(std::chrono::duration<double>(noon - app.shell.clock.now()).count());
    {
        auto* field = dynamic_cast<FilterTextViewTableViewCell*>(sheet->fileterTableView->cellForRow({ 0, 0 }))->textField.get();
        ASSERT_TRUE(driver.tap(field));
        // The driver reports false when the field takes nothing. Typing, deleting and clearing are
        // all refused, so the text can change only through the wheel.
        EXPECT_FALSE(driver.type(field, "01012026"));
        EXPECT_FALSE(driver.type(field, "abc"));
        EXPECT_FALSE(driver.deleteBackward(field));
        EXPECT_FALSE(driver.clear(field));
        EXPECT_EQ(field->text(), "05-Feb-2024") << "typing changes nothing";
        auto* wheel = dynamic_cast<ui::DatePicker*>(field->inputView.get());
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(driver.setDate(wheel, test::ManualClockScope::utc(2024, 1, 1, 12)));
        EXPECT_EQ(field->text(), "01-Jan-2024");
        ASSERT_TRUE(driver.dismissKeyboard());
    }
    ASSERT_TRUE(driver.tap("doneButton"));
    settle();
    ASSERT_FALSE(api->pages.empty());
    // The date in the request is the wheel's, in the form the field shows.
    EXPECT_EQ(api->pages.back().body["fromDate"], "01-Jan-2024");
}

// Date and amount rows share their cell: after a date was picked, a reload (Reset) or a scroll
// that hands the cell on leaves the amount rows their keypad, and both amounts are sent.
TEST_F(TransactionsScreenTest, amountsTakeTheirDigitsAfterADateWasPicked)
{
    showHistory();
    // Looks the cell up again at each use, because a reload or a scroll may give a row another
    // cell than before.
    auto textCell = [](TransactionFilterViewController& sheet, ui::IndexPath at) {
        return dynamic_cast<FilterTextViewTableViewCell*>(sheet.fileterTableView->cellForRow(at));
    };
    for (bool reset : { false, true }) { // Reset last: it clears the amounts the first round sent
        SCOPED_TRACE(reset ? "Reset" : "scrolled away and back");
        auto* sheet = openFilter();
        ASSERT_NE(sheet, nullptr);
        auto* start = textCell(*sheet, { 0, 0 });
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(driver.tap(start->textField));
        ASSERT_NE(dynamic_cast<ui::DatePicker*>(start->textField->inputView.get()), nullptr);
        ASSERT_TRUE(driver.dismissKeyboard());
        if (reset) {
            ASSERT_TRUE(driver.tap("resetButton"));
        } else {
            scrollToEnd(sheet->fileterTableView);
            // Going to the end and back lets cells leave the screen and be handed to other rows,
            // the date's among them.
            driver.scroll(sheet->fileterTableView, { 0, 0 });
        }
        settle();
        for (auto [row, digits] : { std::pair { 0, "1000" }, std::pair { 1, "50000" } }) {
            auto* amount = textCell(*sheet, { row, 1 });
            ASSERT_NE(amount, nullptr);
            ASSERT_TRUE(driver.tap(amount->textField));
            // A date row gives its field a wheel as input view, so a cell handed on with the wheel
            // still set would leave the amount row without digits. Null here means the field falls
            // back to its keyboard type, checked next.
            EXPECT_EQ(amount->textField->inputView, nullptr) << "the keypad, not a date wheel";
            EXPECT_EQ(amount->textField->keyboardType, ui::KeyboardType::NumberPad);
            ASSERT_TRUE(driver.type(amount->textField, digits));
            EXPECT_EQ(amount->textField->text(), digits);
        }
        ASSERT_TRUE(driver.tap("doneButton"));
        settle();
        ASSERT_FALSE(api->pages.empty());
        EXPECT_EQ(api->pages.back().body["fromAmount"], 1000);
        EXPECT_EQ(api->pages.back().body["toAmount"], 50000);
    }
}

// The amounts are typed on the number pad: what is no digit is not typed, a paste that holds one
// is refused whole, and Done sends the amount each field shows.
TEST_F(TransactionsScreenTest, theAmountFieldsHoldDigitsAndDoneSendsWhatTheyShow)
{
    showHistory();
    // `text` is what is typed or pasted, `shown` what the field then holds, and `sent` the number
    // in the request. Row 0 is the lower amount and row 1 the upper one.
    struct Case {
        char const* why;
        int row;
        bool pasted;
        std::string text;
        std::string shown;
        long long sent;
    };
    // Typed text is filtered key by key, so "12a.5.5x" leaves the digits 1, 2, 5, 5, while a paste
    // is taken whole or not at all. An empty field sends 0 for the lower amount and the open bound
    // for the upper. Twenty typed nines stop at eighteen, which still fits a signed 64-bit number.
    Case const cases[] = {
        { "a typed point is no key", 0, false, "1000.5", "10005", 10005 },
        { "typed letters and points", 0, false, "12a.5.5x", "1255", 1255 },
        { "a pasted decimal is refused whole", 0, true, "1000.5", "", 0 },
        { "pasted digits", 1, true, "2500", "2500", 2500 },
        { "a pasted text with a letter is refused whole", 1, true, "25k", "", 9223372036854775807LL },
        { "an amount past 32 bits", 1, false, "3000000000", "3000000000", 3000000000LL },
        { "digits stop at the largest amount", 0, false, "99999999999999999999", "999999999999999999", 999999999999999999LL },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto* sheet = openFilter();
        ASSERT_NE(sheet, nullptr);
        // Done stores each case's amount in the screen's filter and the next sheet opens with it,
        // so every round starts by clearing what the last one left.
        ASSERT_TRUE(driver.tap("resetButton"));
        auto* amount = dynamic_cast<FilterTextViewTableViewCell*>(sheet->fileterTableView->cellForRow({ c.row, 1 }));
        ASSERT_NE(amount, nullptr);
        ASSERT_TRUE(driver.tap(amount->textField));
        // The driver's result is not checked, since several cases expect some or all of the text
        // to be refused. What counts is the text the field shows afterwards.
        if (c.pasted)
            driver.paste(amount->textField, c.text);
        else
            driver.type(amount->textField, c.text);
        EXPECT_EQ(amount->textField->text(), c.shown);
        ASSERT_TRUE(driver.tap("doneButton"));
        settle();
        ASSERT_FALSE(api->pages.empty());
        EXPECT_EQ(api->pages.back().body[c.row == 0 ? "fromAmount" : "toAmount"], c.sent);
    }
}

TEST_F(TransactionsScreenTest, theDetailShowsItsSummaryAndStartsFourKindsAgain)
{
    struct Case {
        char const* type;
        bool opens;
    };
    // Four types open a screen. "REDEMPTION" opens none, and neither does "purchase" in small
    // letters, so the type is compared with its case.
    for (auto const& c : { Case { "FLEXSTP", true }, Case { "STP", true }, Case { "PURCHASE", true }, Case { "SIP", true }, Case { "REDEMPTION", false },
             Case { "purchase", false } }) {
        SCOPED_TRACE(c.type);
        auto detail = instantiate<TransactionDetailViewController>(AppStoryboard::transactions);
        detail->API = api;
        detail->folioNumber = "F2";
        detail->uuid = "U7";
        // A plain controller lies below the detail, so the detail is pushed as the history would
        // push it and the stack's top tells whether a further screen has opened.
        stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        app.window->setRootViewController(stack);
        stack->pushViewController(detail, false);
        settle();
        EXPECT_TRUE(services::ProgressHUD::isVisible());
        ASSERT_FALSE(api->summaries.empty());
        // The newest request, because one API serves all the cases and its list of summaries grows
        // by one in each round.
        EXPECT_EQ(api->summaries.back().body, (Dict { { "folioNumber", "F2" }, { "uuid", "U7" } }));
        detail->initiateTransactionAction(); // under the overlay only code can
        settle();
        EXPECT_EQ(stack->topViewController(), detail.get()) << "nothing before the reply";

        FakeTransactionsAPI::answer(api->summaries, api->summaries.size() - 1, TransactionSummaryReply { true, "OK", summaryOf(c.type) });
        settle();
        EXPECT_FALSE(services::ProgressHUD::isVisible());
        EXPECT_EQ(detail->amountLabel->text(), "₹ 1500.0");
        auto* row = dynamic_cast<TrnxDetailTableViewCell*>(detail->tableView->cellForRow({ 0, 0 }));
        ASSERT_NE(row, nullptr);
        // The summary's option is "Dividend", so the row shows the reinvest option in its place.
        EXPECT_EQ(row->investmentTypeLabel->text(), "Reinvest");
        EXPECT_EQ(row->statusLabel->text(), "● PROCESSED");

        ASSERT_TRUE(driver.tap("initiateButton"));
        settle();
        auto* top = stack->topViewController();
        // For the types that cannot be started again the button still takes the tap, but the
        // detail stays on top.
        if (!c.opens) {
            EXPECT_EQ(top, detail.get());
            continue;
        }
        std::string type = c.type;
        if (type == "FLEXSTP" || type == "STP") {
            auto* wizard = dynamic_cast<MakeSTPViewController*>(top);
            ASSERT_NE(wizard, nullptr);
            auto kind = type == "STP" ? TransactType::stp : TransactType::flexSTP;
            // The wizard's own kind and the one in its request model are set separately and have
            // to agree.
            EXPECT_EQ(wizard->transactionType, kind);
            ASSERT_TRUE(wizard->viewModel);
            auto const& model = wizard->viewModel->stpRequestModel;
            EXPECT_EQ(model.transactionType, kind);
            EXPECT_EQ(model.sourceSchemeModel->folioNumber, "F2");
            // The dividend option's reinvest choice is carried on to the target scheme, while the
            // folio goes to the source scheme.
            EXPECT_EQ(model.targetSchemeModel->investmentOption, "Reinvest");
            ASSERT_TRUE(model.transferOptionModel);
            EXPECT_EQ(model.transferOptionModel->amount, 1500.0);
            EXPECT_EQ(model.transferOptionModel->startDate, "05-Feb-2024");
            // A repeated transaction is a new one: it takes over the amount and the date but no
            // id. The folio screen below says the same through its saved flag.
            EXPECT_EQ(model.transactionId, std::nullopt);
        } else {
            auto* folioOption = dynamic_cast<FolioOptionViewController*>(top);
            ASSERT_NE(folioOption, nullptr);
            ASSERT_TRUE(folioOption->viewModel);
            EXPECT_EQ(folioOption->transactType, type == "SIP" ? TransactType::sip : TransactType::purchase);
            EXPECT_FALSE(folioOption->isSavedTransaction);
            // Purchase and SIP open the same screen but fill different request models, so each is
            // read from its own.
            if (type == "PURCHASE") {
                ASSERT_TRUE(folioOption->viewModel->purchaseRequestModel);
                EXPECT_EQ(folioOption->viewModel->purchaseRequestModel->folioId, "F2");
                EXPECT_EQ(folioOption->viewModel->purchaseRequestModel->purchaseSchemeModel->amount, 1500.0);
            } else {
                ASSERT_TRUE(folioOption->viewModel->sipRequestModel);
                EXPECT_EQ(folioOption->viewModel->sipRequestModel->folioId, "F2");
            }
        }
    }
}

TEST_F(TransactionsScreenTest, aFailedDetailIsSilentAndAnErrorTakesTheOverlayDown)
{
    auto detail = instantiate<TransactionDetailViewController>(AppStoryboard::transactions);
    detail->API = api;
    stack = std::make_shared<ui::NavigationController>(detail);
    app.window->setRootViewController(stack);
    settle();
    // The server's refusal: a normal reply with status false and no summary. The overlay goes and
    // no toast repeats the message, and without a summary the button has nothing to start.
    FakeTransactionsAPI::answer(api->summaries, 0, TransactionSummaryReply { false, "Not found", std::nullopt });
    settle();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_FALSE(toastShown("Not found"));
    ASSERT_TRUE(driver.tap("initiateButton"));
    settle();
    EXPECT_EQ(stack->topViewController(), detail.get());

    auto second = instantiate<TransactionDetailViewController>(AppStoryboard::transactions);
    second->API = api;
    stack->pushViewController(second, false);
    settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    // Here the stream itself breaks, so no reply arrives at all. Taking the overlay down just on a
    // reply would leave it up for good, and this second path has to clear it as well.
    api->summaries[1].reply.onError(std::make_exception_ptr(std::runtime_error("The request timed out.")));
    settle();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
}

namespace {

// The history on the phone with its filter sheet opened by the filter button.
TransactionFilterViewController* openFilterSheet(test::SignedInShell& app, ui::testing::Driver& driver)
{
    auto screen = instantiate<TransactionsViewController>(AppStoryboard::tabBar);
    // Nothing here answers its requests, so the list behind the sheet stays without rows; the
    // layout tests need only the sheet. The function builds what the fixture builds, but takes the
    // shell from the caller, who sets the phone's size first.
    screen->API = std::make_shared<FakeTransactionsAPI>();
    auto stack = std::make_shared<ui::NavigationController>(screen);
    stack->setNavigationBarHidden(true);
    app.window->setRootViewController(stack);
    app.shell.clock.runUntilIdle();
    if (!driver.tap("filterButton"))
        return nullptr;
    app.shell.clock.runUntilIdle();
    return driver.visible<TransactionFilterViewController>();
}

}

// At 320 the sheet's Done rides over the date wheel where the amount rows lie: they show nothing
// under it, and a scroll brings them clear of it with the wheel still up while the date's row
// is in sight. To Amount ends 184 points below the first date's row, more than the 172 the
// wheel and Done leave the list, so with that date's wheel up From Amount comes clear.
TEST(FilterSheetOnASmallPhone, theAmountRowsScrollClearOfTheRaisedDoneWithTheDateWheelStillUp)
{
    test::PhoneScreen phone({ 320, 568 });
    // `dateRow` is the field whose wheel is raised, and `lastAmountClear` the lowest amount row
    // that can come clear of Done while that date stays in sight.
    struct Case {
        char const* date;
        ui::IndexPath dateRow;
        ui::IndexPath lastAmountClear;
    } const cases[] = {
        { "Start Date", { 0, 0 }, { 0, 1 } },
        { "End Date", { 1, 0 }, { 1, 1 } },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.date);
        test::SignedInShell app;
        ui::testing::Driver driver { *app.window };
        auto* sheet = openFilterSheet(app, driver);
        ASSERT_NE(sheet, nullptr);
        auto& table = *sheet->fileterTableView;
        auto* date = dynamic_cast<FilterTextViewTableViewCell*>(table.cellForRow(each.dateRow));
        ASSERT_NE(date, nullptr);
        ASSERT_TRUE(driver.tap(date->textField));
        app.shell.clock.runUntilIdle();
        ASSERT_NE(date->textField->inputView, nullptr);
        // Done is looked up by name among the direct subviews of the sheet's view, because it lies
        // beside the table and not in it.
        auto done = std::ranges::find_if(sheet->view()->subviews(), [](auto const& part) { return part->name == "doneButton"; });
        ASSERT_NE(done, sheet->view()->subviews().end());
        // Read with the wheel up, so this is the raised position. The scroll and the checks below
        // all measure against it.
        double doneTop = test::frameInWindow(**done).minY();
        // 568 - 216 is 352, and Done's top has to lie above that line.
        EXPECT_LT(doneTop, 568 - 216) << "Done rides over the wheel";
        EXPECT_LE(test::frameInWindow(table).maxY(), doneTop) << "the rows under Done show nothing there";

        double listTop = test::frameInWindow(table).minY();
        double lastBottom = table.rectForRow(each.lastAmountClear).maxY();
        // The row's foot is in content coordinates, and the space in sight runs from the list's
        // top to Done's. Scrolling by the difference puts that foot right at Done's top: a foot at
        // 400 with 172 points in sight needs an offset of 228.
        driver.scroll(&table, { 0, lastBottom - (doneTop - listTop) });
        app.shell.clock.runUntilIdle();
        EXPECT_TRUE(date->textField->isFirstResponder()) << "the wheel stays up";
        // The same cell as before the scroll. Had it been handed to another row, the wheel would
        // now belong to a different field.
        EXPECT_EQ(table.cellForRow(each.dateRow), date);
        EXPECT_GT(test::frameInWindow(*date->textField).maxY(), listTop) << "the date in sight";
        // With Start Date both entries are From Amount, so that row is checked twice; with End
        // Date they are both amount rows.
        for (auto row : { ui::IndexPath { 0, 1 }, each.lastAmountClear }) {
            auto* amount = dynamic_cast<FilterTextViewTableViewCell*>(table.cellForRow(row));
            ASSERT_NE(amount, nullptr);
            EXPECT_GE(test::frameInWindow(*amount->textField).minY(), listTop);
            // Half a point of slack, so rounding in the layout does not fail the check.
            EXPECT_LE(test::frameInWindow(*amount).maxY(), doneTop + 0.5) << "clear of Done";
        }

        ASSERT_TRUE(driver.dismissKeyboard());
        app.shell.clock.runUntilIdle();
        // With the keyboard gone Done's foot is back at 556 and the list's at 496, so the raised
        // layout leaves nothing behind.
        EXPECT_EQ(test::frameInWindow(**done).maxY(), 568 - 12);
        EXPECT_EQ(test::frameInWindow(table).maxY(), 568 - 72) << "the list ends at Done's place again";
    }
}

// At 320, with End Date's wheel up and Done riding over it, the keyboard bar's next still goes on
// to From Amount and To Amount under them, each coming into sight above Done, and previous walks
// back to End Date.
TEST(FilterSheetOnASmallPhone, nextAndPreviousReachTheAmountsUnderTheRaisedDone)
{
    test::PhoneScreen phone({ 320, 568 });
    test::SignedInShell app;
    ui::testing::Driver driver { *app.window };
    auto* sheet = openFilterSheet(app, driver);
    ASSERT_NE(sheet, nullptr);
    auto& table = *sheet->fileterTableView;
    auto* done = driver.find("doneButton");
    ASSERT_NE(done, nullptr);
    // Looks the field up by row each time, since the list scrolls between steps and a row may get
    // another cell. Null when there is no such cell.
    auto fieldAt = [&](ui::IndexPath row) -> ui::TextField* {
        auto* cell = dynamic_cast<FilterTextViewTableViewCell*>(table.cellForRow(row));
        return cell ? cell->textField.get() : nullptr;
    };
    auto* endDate = fieldAt({ 1, 0 });
    ASSERT_NE(endDate, nullptr);
    ASSERT_TRUE(driver.tap(endDate));
    app.shell.clock.runUntilIdle();
    auto& keyboard = services::KeyboardManager::shared();
    // Checks that the row's field has the keyboard and lies wholly between the list's top and
    // Done's. Its ASSERT leaves the lambda and not the test.
    auto inSight = [&](ui::IndexPath row, char const* name) {
        SCOPED_TRACE(name);
        auto* field = fieldAt(row);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isFirstResponder());
        EXPECT_GE(test::frameInWindow(*field).minY(), test::frameInWindow(table).minY());
        EXPECT_LE(test::frameInWindow(*field).maxY(), test::frameInWindow(*done).minY() + 0.5) << "clear of Done";
    };
    // A stricter check than in the test above: Done's foot, not just its top, has to lie above
    // 352.
    ASSERT_LT(test::frameInWindow(*done).maxY(), 568 - 216) << "Done rides over the wheel";
    for (auto [row, name] : { std::pair { ui::IndexPath { 0, 1 }, "From Amount" }, std::pair { ui::IndexPath { 1, 1 }, "To Amount" } }) {
        // Each step starts from the field that has the keyboard now, so the walk depends on the
        // previous step having really moved it.
        auto* from = app.window->currentFirstResponder();
        ASSERT_NE(from, nullptr);
        ASSERT_TRUE(keyboard.canGoNext(*from)) << name;
        ASSERT_TRUE(keyboard.goNext(*from)) << name;
        app.shell.clock.runUntilIdle();
        inSight(row, name);
    }
    EXPECT_FALSE(keyboard.canGoNext(*app.window->currentFirstResponder())) << "To Amount is the last field";
    // Back over From Amount to End Date. The last step has to scroll the list up again, because
    // its row lies above both amounts.
    for (auto [row, name] : { std::pair { ui::IndexPath { 0, 1 }, "From Amount" }, std::pair { ui::IndexPath { 1, 0 }, "End Date" } }) {
        ASSERT_TRUE(keyboard.goPrevious(*app.window->currentFirstResponder())) << name;
        app.shell.clock.runUntilIdle();
        inSight(row, name);
    }
    ASSERT_TRUE(driver.dismissKeyboard());
    app.shell.clock.runUntilIdle();
}

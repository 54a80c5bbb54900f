// The holdings of one folio and of all folios: pages of twenty as the last row shows, the
// header, failures with Retry, the scheme-type filter, and Transact into the chooser.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"
#include "app/Modules/MyFolio/View/MyFolioDetailTableCell.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/FloatingButtons.h"
#include "tests/support/NotExpected.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace plenwick;

namespace {

/// Records each page asked for and answers when the test says so.
class FakeHoldingsAPI final : public MyFolioAPI {
public:
    // One page request held open: the body the screen sent and the subject its reply will come
    // through. Nothing is sent until a test calls answer, so a test can look at the screen while a
    // page loads or let replies arrive late.
    struct Pending {
        Dict body;
        rx::PublishSubject<PortfolioListReply> reply;
    };

    // The holdings screens tested here have no use for the folio list, so a call to it goes to
    // test::notExpected instead of being recorded.
    rx::Observable<MyFolioListReply> myFoliosList(Dict const&) override { return test::notExpected<MyFolioListReply>("myFoliosList"); }
    // The request is stored before its observable is returned, so its index in pages is its place
    // in the order of asking, from zero. That index is what answer takes, and it need not equal
    // the page index in the body.
    rx::Observable<PortfolioListReply> portfoliosListAPI(Dict const& parameters) override
    {
        pages.push_back({ parameters, {} });
        return pages.back().reply.asObservable();
    }

    // Sends one value and then completes. Requests may be answered in a different order from the
    // one they were made in. A request that was never made fails the assertion here, but ASSERT_LT
    // returns only from this helper and the test body goes on.
    void answer(size_t request, PortfolioListReply const& reply)
    {
        ASSERT_LT(request, pages.size());
        pages[request].reply.onNext(reply);
        pages[request].reply.onCompleted();
    }
    // Reduces each body to its scheme type and page index, in the order of asking. A key that is
    // missing or has the wrong type gives "?" or -1, which no expected list holds, so it fails the
    // comparison.
    std::vector<std::pair<std::string, int>> asked() const
    {
        std::vector<std::pair<std::string, int>> list;
        for (auto const& page : pages)
            list.emplace_back(dict::string(page.body, "schemeType").value_or("?"), static_cast<int>(dict::integer(page.body, "pageIndex").value_or(-1)));
        return list;
    }

    std::deque<Pending> pages; // a deque: the subjects stay where the requests put them
};

// The number goes into name and code: holding(1) is "Scheme 1" with code "S1". The folio is
// "OTHER" so that a test can tell it from the screen's own "F1". Market value, NAV and date stay
// unset to show what a cell prints for missing values.
PortfolioModel holding(int number)
{
    PortfolioModel model;
    model.schemeName = "Scheme " + std::to_string(number);
    model.schemeCode = "S" + std::to_string(number);
    model.folioNumber = "OTHER";
    model.costValue = 1234.567;
    model.closingUnits = 12;
    model.actionsArray = std::vector<std::string> { "Redeem", "REDEMPTION", "X" };
    return model;
}

/// Holdings `first` to `first + count - 1` with the server's count and totals.
PortfolioListReply holdingsPage(int first, int count, std::optional<int> totalCount, std::optional<MyFolioConstantDataModel> totals = std::nullopt)
{
    PortfolioListModel model;
    // The count is the server's total and independent of the rows in this page: holdingsPage(0,
    // 20, 45) carries 20 rows of 45.
    model.totalCount = totalCount;
    model.folioConstantDataModel = totals;
    // The list is made even when count is 0, so the reply then holds an empty list. A reply with
    // no list at all is built with PortfolioListModel {} instead.
    model.portfolioModels.emplace();
    for (int number = first; number < first + count; ++number)
        model.portfolioModels->push_back(holding(number));
    return { true, "OK", model };
}

using Asked = std::vector<std::pair<std::string, int>>;

// Puts a holdings screen into a signed-in shell with the fake API behind it. A test shows the
// screen, answers requests by index, settles, and then reads labels, rows and the bodies asked
// for.
class HoldingsScreenTest : public ::testing::Test {
protected:
    // The API must be set before the screen becomes the window's root, because the first page is
    // asked for by the time this returns. The returned pointer is plain: the stack member keeps
    // the screen alive, and a second call replaces that stack.
    template<class Screen>
    Screen* show(std::shared_ptr<Screen> screen)
    {
        screen->API = api;
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        settle();
        return screen.get();
    }
    // The folio is set before the screen is shown because the first request already carries it.
    // With std::nullopt the screen still sends the folioNumber key, with an empty text.
    MyFolioDetailViewController* showFolio(std::optional<std::string> folio)
    {
        auto screen = instantiate<MyFolioDetailViewController>(AppStoryboard::myFolio);
        screen->viewModel.selectedFolioNumber = std::move(folio);
        return show(screen);
    }

    // Runs the shell's clock until no work is left. Call it after an answer, a tap or a filter and
    // before reading the screen.
    void settle() { app.shell.clock.runUntilIdle(); }
    /// As far as a person scrolls: the list's end includes the room it keeps under its last row.
    void scrollToEnd(ui::TableView* table)
    {
        // The end is worked out at the time of the call, so after a page has added rows the same
        // call scrolls further than before.
        driver.scroll(table, table->maximumContentOffset());
        settle();
    }
    // Only bands that are not hidden count, so 0 means either that the band was taken out or that
    // it was hidden.
    int errorViews(ui::ViewController& screen) const { return count<ErrorView>(screen); }
    int noRecordViews(ui::ViewController& screen) const { return count<NoRecordView>(screen); }
    template<class V>
    int count(ui::ViewController& screen) const
    {
        // Anywhere in the screen: a band may lie in the list, under its last row.
        return static_cast<int>(std::ranges::count_if(test::subviewsAnywhere<V>(*screen.view()), [](V* view) { return !view->isHidden(); }));
    }

    // Must stay above driver, which is built from app.window. Members are destroyed in reverse
    // order, so the stack and the driver go before the shell.
    test::SignedInShell app;
    ui::testing::Driver driver { *app.window };
    // The test keeps its own pointer to the fake it hands to the screen, so it can answer requests
    // and read the bodies afterwards.
    std::shared_ptr<FakeHoldingsAPI> api = std::make_shared<FakeHoldingsAPI>();
    std::shared_ptr<ui::NavigationController> stack;
};

// At twenty a page, 45 holdings come as pages 0, 1 and 2 with 20, 20 and 5 rows. Each next page is
// asked for once the last row shows, until the rows reach the server's count.
TEST_F(HoldingsScreenTest, pagesThroughFortyFiveHoldingsOfAFolio)
{
    auto* screen = showFolio("F1");
    EXPECT_EQ(screen->navigationTitleLabel->text(), "Folio No. F1");
    ASSERT_EQ(api->pages.size(), 1u);
    // The whole body is compared, so an extra key fails as much as a missing one.
    EXPECT_EQ(api->pages[0].body, (Dict { { "folioNumber", "F1" }, { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } }));
    EXPECT_TRUE(screen->constantDataView->isHidden()) << "no header before the first page";

    // Only this first page brings totals. They are kept through pages 1 and 2, which the last line
    // of the test checks.
    api->answer(0, holdingsPage(0, 20, 45, MyFolioConstantDataModel { 1234567.891, 1000 }));
    settle();
    EXPECT_FALSE(screen->constantDataView->isHidden());
    EXPECT_EQ(screen->totalMarketValueRupeesLabel->text(), "₹ 1234567.89");
    EXPECT_EQ(screen->totalCostValueRupeesLabel->text(), "₹ 1000.00");
    EXPECT_EQ(screen->totalTransactionsLabel->text(), "45");
    EXPECT_FALSE(screen->totalTransactionsLabel->isHidden());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    auto* first = dynamic_cast<MyFolioDetailTableCell*>(screen->tableView->cellForRow({ 0, 0 }));
    ASSERT_NE(first, nullptr);
    // The cost 1234.567 is rounded and grouped in a row, while the header above prints its totals
    // without grouping. The next lines cover the values holding() leaves unset: "₹ 0", "0.0" and
    // an empty date.
    EXPECT_EQ(first->costValueLabel->text(), "₹ 1,234.57");
    EXPECT_EQ(first->marketValueLabel->text(), "₹ 0");
    EXPECT_EQ(first->closingUnitsLabel->text(), "12.0");
    EXPECT_EQ(first->navLabel->text(), "0.0");
    EXPECT_EQ(first->asOnDateLabel->text(), "");
    EXPECT_EQ(api->pages.size(), 1u) << "row 19 has not shown yet";

    scrollToEnd(screen->tableView);
    // The end is reached a second time while page 1 is still open. A second request here would
    // bring rows 20 to 39 twice.
    scrollToEnd(screen->tableView);
    EXPECT_EQ(api->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 } })) << "one request while the page loads";
    api->answer(1, holdingsPage(20, 20, 45));
    settle();
    scrollToEnd(screen->tableView);
    EXPECT_EQ(api->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 }, { "ALL", 2 } }));
    api->answer(2, holdingsPage(40, 5, 45));
    settle();
    // Row 44 shows now, and 45 rows equal the count of 45, so there must be no request for page 3.
    scrollToEnd(screen->tableView);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 45);
    EXPECT_EQ(api->pages.size(), 3u) << "nothing after 45 rows";
    EXPECT_EQ(screen->totalMarketValueRupeesLabel->text(), "₹ 1234567.89") << "pages without totals keep them";
}

// The failure comes after two good pages, so 40 rows stand. Retry has to ask for page index 2
// again: going on to 3 would lose five holdings, and starting at 0 would load the shown rows a
// second time.
TEST_F(HoldingsScreenTest, aFailedLaterPageKeepsTheRowsAndRetryAsksForThatPageOnce)
{
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 20, 45));
    settle();
    scrollToEnd(screen->tableView);
    api->answer(1, holdingsPage(20, 20, 45));
    settle();
    scrollToEnd(screen->tableView);
    api->answer(2, { false, "No internet connection!!!", std::nullopt });
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 40);
    EXPECT_EQ(errorViews(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("No internet connection!!!"));
    // The band and the toast carry the same text, so isTextShown alone could be met by either. The
    // overlays are searched separately to prove the toast.
    auto overlays = driver.overlayTexts();
    EXPECT_NE(std::find(overlays.begin(), overlays.end(), "No internet connection!!!"), overlays.end()) << "and a toast";

    ASSERT_TRUE(driver.tap("Retry"));
    settle();
    EXPECT_EQ(errorViews(*screen), 0);
    EXPECT_EQ(api->asked().back(), (std::pair<std::string, int> { "ALL", 2 }));
    // Request 3 is the fourth one made, yet its body asks for page index 2.
    api->answer(3, holdingsPage(40, 5, 45));
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 45) << "the failed page's rows, once";
}

// Three requests matter here: 0 is "ALL" page 0, 1 is "ALL" page 1, still open when the filter
// changes, and 2 is "EQUITY" page 0.
TEST_F(HoldingsScreenTest, aFilterStartsAgainAndDropsTheOldTypesLateReply)
{
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 20, 45, MyFolioConstantDataModel { 10, 20 }));
    settle();
    scrollToEnd(screen->tableView);
    ASSERT_EQ(api->pages.size(), 2u);
    // Called directly with the chosen type, without opening the filter screen.
    screen->didApplyFilter("EQUITY");
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0) << "the rows go at once";
    EXPECT_TRUE(screen->totalTransactionsLabel->isHidden());
    EXPECT_EQ(api->asked().back(), (std::pair<std::string, int> { "EQUITY", 0 }));

    api->answer(1, holdingsPage(20, 20, 45)); // the "ALL" page 1, late
    settle();
    // Had the late page been accepted, 20 rows of the old type would stand under the new filter.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    api->answer(2, holdingsPage(100, 3, 3));
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 3);
    EXPECT_EQ(screen->totalTransactionsLabel->text(), "3");
    EXPECT_EQ(screen->totalMarketValueRupeesLabel->text(), "₹ 10.00") << "a page without totals keeps the earlier ones";

    ASSERT_TRUE(driver.tap("filterButton"));
    settle();
    auto* filter = driver.visible<SchemeFilterViewController>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->selectedType, "EQUITY") << "opened with the type in force";
}

// A reply can succeed and still have no list. That shows the no-records band, as an empty list
// does. The second half leaves out only the count: its 20 rows arrive, but the total is taken as
// 0.
TEST_F(HoldingsScreenTest, aReplyWithoutAListShowsNoRecordsAndAMissingCountStopsPaging)
{
    auto* screen = showFolio(std::nullopt);
    EXPECT_EQ(screen->navigationTitleLabel->text(), "Folio No. ");
    // The key is sent with an empty text, unlike the all-holdings screen, which leaves folioNumber
    // out.
    EXPECT_EQ(dict::string(api->pages[0].body, "folioNumber"), "");
    api->answer(0, { true, "OK", PortfolioListModel {} });
    settle();
    EXPECT_EQ(noRecordViews(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("No Records Found"));

    screen->didApplyFilter("DEBT");
    settle();
    EXPECT_EQ(noRecordViews(*screen), 0) << "gone when the next request starts";
    api->answer(1, holdingsPage(0, 20, std::nullopt));
    settle();
    EXPECT_EQ(screen->totalTransactionsLabel->text(), "0");
    scrollToEnd(screen->tableView);
    EXPECT_EQ(api->pages.size(), 2u) << "a count of 0 asks for no further page";
}

// Here the list is present but empty and the totals are present too, so the header and the
// no-records band must show together.
TEST_F(HoldingsScreenTest, aFirstPageWithoutHoldingsSaysSoUnderItsTotals)
{
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 0, 0, MyFolioConstantDataModel { 0, 0 }));
    settle();
    EXPECT_FALSE(screen->constantDataView->isHidden());
    EXPECT_EQ(screen->totalTransactionsLabel->text(), "0");
    EXPECT_EQ(noRecordViews(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("No Records Found"));
}

// Each row's button has to act on its own holding. Row 1 is holding(1), hence the scheme code
// "S1", while the folio comes from the screen because the holding says "OTHER".
TEST_F(HoldingsScreenTest, transactOpensTheChooserWithTheHoldingsActionsThisFolioAndTheScheme)
{
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 3, 3));
    settle();
    auto* cell = dynamic_cast<MyFolioDetailTableCell*>(screen->tableView->cellForRow({ 1, 0 }));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(driver.tap(cell->transactButton));
    settle();
    auto* chooser = driver.visible<SelectTransactionViewController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->folioNumber, "F1") << "the screen's folio, not the holding's";
    EXPECT_EQ(chooser->schemeCode, "S1");
    ASSERT_TRUE(chooser->dataSource.has_value());
    // The three action texts set in holding() give just these two types, in this order. The two
    // names checked below are how the chooser shows them.
    EXPECT_EQ(chooser->dataSource->value(), (std::vector<TransactType> { TransactType::redeem, TransactType::instantRedeem }));
    EXPECT_TRUE(driver.isTextShown("Redemption"));
    EXPECT_TRUE(driver.isTextShown("Instant Access Facility"));

    // Three rows have the tags 0 to 2, so 3 is the first one past the end. The call has to return
    // without reading a holding that is not there.
    screen->transactButtonTapped(3); // a tag beyond the rows
    settle();
}

using HoldingsOnAPhoneTest = test::OnEachPhone<HoldingsScreenTest>;

// Transact has a line of its own in the card: no figure or caption runs under it.
TEST_P(HoldingsOnAPhoneTest, transactCoversNoFigure)
{
    auto* screen = showFolio("F1");
    // The page is changed before it is sent: long NAV texts and a date fill labels that holding()
    // would leave at their defaults, so there is text that could run under the button. The front()
    // below relies on the page having one holding.
    auto page = holdingsPage(0, 1, 1);
    auto& model = page.payload->portfolioModels->front();
    model.nav = "1234.5678";
    model.avgNav = "98765.4321";
    model.asOn = "15-Dec-2026";
    api->answer(0, page);
    settle();
    auto* cell = dynamic_cast<MyFolioDetailTableCell*>(screen->tableView->cellForRow({ 0, 0 }));
    ASSERT_NE(cell, nullptr);
    auto transact = test::frameInWindow(*cell->transactButton);
    // The card is whatever view holds the button. The loop below looks at the card's direct
    // subviews, so labels nested deeper are not checked.
    auto* card = cell->transactButton->superview();
    auto box = test::frameInWindow(*card);
    EXPECT_TRUE(box.minY() <= transact.minY() && transact.maxY() <= box.maxY() && transact.maxX() <= box.maxX()) << "inside its card";
    EXPECT_LE(box.maxY(), test::frameInWindow(*cell).maxY());
    for (auto const& part : card->subviews()) {
        if (auto* label = dynamic_cast<ui::Label*>(part.get())) {
            // The label's frame and the text as drawn are checked separately, because the two
            // rectangles need not be the same.
            EXPECT_FALSE(test::frameInWindow(*label).intersects(transact)) << label->name;
            EXPECT_FALSE(test::textOnScreen(*label).intersects(transact)) << label->name;
        }
    }
}

// A folio's holdings end with room: scrolled to its end, the last card's Transact is not
// pressed against the screen's foot.
TEST_P(HoldingsOnAPhoneTest, theListEndsWithRoomUnderTheLastCardsTransact)
{
    auto* screen = showFolio("F1");
    // Six rows with a count of 6 leave no further page to ask for, so the end scrolled to is the
    // final one.
    api->answer(0, holdingsPage(0, 6, 6));
    settle();
    auto* table = screen->tableView.get();
    scrollToEnd(table);
    ASSERT_EQ(table->numberOfRows(0), 6);
    auto* last = dynamic_cast<MyFolioDetailTableCell*>(table->cellForRow({ 5, 0 }));
    ASSERT_NE(last, nullptr);
    double foot = test::frameInWindow(*table).maxY();
    // At least 24 points must lie between the foot of the list and the foot of the last button.
    EXPECT_GE(foot - test::frameInWindow(*last->transactButton).maxY(), 24);
}

// A failed first page lays its band under the header, the totals and the "Schemes:" caption,
// over the list's room and above the floating button.
TEST_P(HoldingsOnAPhoneTest, aFailedReadsBandLiesBelowTheHeader)
{
    auto* screen = showFolio("F1");
    api->answer(0, { false, "Some error occurred", std::nullopt });
    settle();
    ErrorView* band = nullptr;
    // A failed first page puts its band directly in the screen's view, so only direct subviews are
    // searched. The band of a later page lies inside the list instead.
    for (auto const& view : screen->view()->subviews())
        band = band ? band : dynamic_cast<ErrorView*>(view.get());
    ASSERT_NE(band, nullptr);
    auto frame = test::frameInWindow(*band);
    EXPECT_EQ(frame.height(), 210);
    for (auto const& view : screen->view()->subviews()) {
        // Everything visible apart from the list must end at or above the band's top. The list is
        // left out because the band lies over it.
        if (view.get() != band && view.get() != screen->tableView.get() && !view->isHidden()) {
            EXPECT_LE(test::frameInWindow(*view).maxY(), frame.minY()) << view->name;
        }
    }
    EXPECT_TRUE(driver.isReachable(band->retryBtn.get()));
    EXPECT_LE(frame.minY(), test::frameInWindow(*screen->tableView).minY() + 8) << "at the top of the list's room";
    auto caption = test::frameInWindow(*driver.find("totalTransactionsCaption"));
    // The totals are hidden after a failed first page, and the caption must move up rather than
    // stay below an empty gap.
    EXPECT_LE(caption.minY(), 88 + 8) << "no blank room where the totals would show";
}

// A page that fails after rows filled the list: its band lies in the list under the last row and
// the list scrolls on to show it, the last row in sight above it,
// Retry in reach; showing it asks for no page again. Retry gives the list back its end.
TEST_P(HoldingsOnAPhoneTest, aFailedLaterPagesBandLiesBelowTheRowsShown)
{
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 20, 45));
    settle();
    // Frame and inset are taken before any failure, as the state the list must return to after
    // Retry.
    auto listBefore = test::frameInWindow(*screen->tableView);
    auto insetBefore = screen->tableView->contentInset();
    scrollToEnd(screen->tableView);
    ASSERT_EQ(api->pages.size(), 2u);
    api->answer(1, { false, "Some error occurred", std::nullopt });
    settle();
    auto bands = test::subviewsAnywhere<ErrorView>(*screen->view());
    ASSERT_EQ(bands.size(), 1u);
    auto* band = bands.front();
    EXPECT_EQ(band->superview(), static_cast<ui::View*>(screen->tableView.get())) << "under the last row, in the list";
    // Bringing the band into sight also leaves the list at its end with the last row showing. That
    // must not count as reaching the end again, or a failing page would be asked for over and
    // over.
    EXPECT_EQ(api->pages.size(), 2u) << "no page asked for again";
    auto frame = test::frameInWindow(*band);
    auto list = test::frameInWindow(*screen->tableView);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20) << "rows already shown stay";
    // Room for the band is not made by shrinking the list: its frame stays as it was.
    EXPECT_EQ(list, listBefore);
    EXPECT_TRUE(frame.minY() >= list.minY() && frame.maxY() <= list.maxY()) << "in sight";
    for (auto* button : test::floatingButtons(*app.window)) {
        EXPECT_LE(frame.maxY(), test::frameInWindow(*button).minY()) << "above the floating button";
    }
    EXPECT_TRUE(driver.isReachable(band->retryBtn.get()));
    auto cells = screen->tableView->visibleCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(screen->tableView->indexPathForCell(*cells.back())->row, 19) << "the last row in sight above the band";
    for (auto* cell : cells) {
        auto row = test::frameInWindow(*cell);
        EXPECT_GT(row.maxY(), list.minY()) << "the row is in sight";
        // The half point allows for fractions in the layout.
        EXPECT_LE(row.maxY(), frame.minY() + 0.5) << "no row under the band";
    }

    // Retry: the band goes, the list takes back its end.
    ASSERT_TRUE(driver.tap(band->retryBtn.get()));
    // The new request is left unanswered, so the checks below see the list while the page is
    // loading again.
    settle();
    EXPECT_TRUE(errorViews(*screen) == 0);
    EXPECT_EQ(screen->tableView->contentInset(), insetBefore);
    EXPECT_EQ(test::frameInWindow(*screen->tableView), listBefore);
}

// The failed page asked again as the list comes back to its end loads: the band goes with the
// failure, and no error stands under rows that loaded.
TEST_F(HoldingsScreenTest, aFailedLaterPageThatLoadsWhenAskedAgainTakesItsBandAway)
{
    // This failure is mended by scrolling, not by Retry, and the band has to go on that path too.
    auto* screen = showFolio("F1");
    api->answer(0, holdingsPage(0, 20, 45));
    settle();
    scrollToEnd(screen->tableView);
    api->answer(1, { false, "Some error occurred", std::nullopt });
    settle();
    ASSERT_EQ(errorViews(*screen), 1);
    // Going to the top takes the last row out of sight, so that coming back shows it anew and asks
    // for page 1 again.
    driver.scroll(screen->tableView.get(), { 0, 0 });
    settle();
    scrollToEnd(screen->tableView);
    ASSERT_EQ(api->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 }, { "ALL", 1 } })) << "the page asked again";
    // The third request made, again for page 1. Its numbers 1 to 20 overlap those of the first
    // page, and the list still grows from 20 to 40: rows are added as they come, with no merging
    // by scheme.
    api->answer(2, holdingsPage(1, 20, 45));
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 40);
    EXPECT_EQ(errorViews(*screen), 0);
}

// Runs each TEST_P above once per entry of test::phoneSizes. The TEST_F tests do not take part and
// run once.
INSTANTIATE_TEST_SUITE_P(Phones, HoldingsOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

// The second screen over the same API: it pages in the same way but covers all folios, so no
// request may name one. With a count of 21, the 20 rows of page 0 are one short and page 1 is
// asked for.
TEST_F(HoldingsScreenTest, theAllHoldingsScreenAsksWithoutAFolio)
{
    auto* screen = show(instantiate<PortfoliosListViewController>(AppStoryboard::portfolio));
    EXPECT_EQ(screen->navigationTitleLabel->text(), "Portfolio");
    ASSERT_EQ(api->pages.size(), 1u);
    EXPECT_EQ(api->pages[0].body, (Dict { { "pageIndex", 0 }, { "pageLimit", 20 }, { "schemeType", "ALL" } }));
    api->answer(0, holdingsPage(0, 20, 21));
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 20);
    scrollToEnd(screen->tableView);
    EXPECT_EQ(api->asked(), (Asked { { "ALL", 0 }, { "ALL", 1 } }));
    // Later pages must leave the key out as well, not just the first.
    EXPECT_EQ(dict::member(api->pages[1].body, "folioNumber"), nullptr);
}

}

// The folio list: its rows in the server's order, a folio opening its holdings, and what an
// empty, missing or failed list shows.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Modules/MyFolio/View/MyFolioDetailViewController.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/NotExpected.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <deque>

using namespace plenwick;

namespace {

// Answers each call with the next scripted reply and records what was asked. A call with no reply
// left goes to notExpected, so a request the test did not plan for does not pass unnoticed.
class ScriptedFolioAPI final : public MyFolioAPI {
public:
    rx::Observable<MyFolioListReply> myFoliosList(Dict const& parameters) override
    {
        asked.push_back(parameters);
        if (replies.empty())
            return test::notExpected<MyFolioListReply>("myFoliosList");
        auto reply = replies.front();
        replies.pop_front();
        // just() delivers its value on subscription and then completes, so no reply is ever in
        // flight here.
        return rx::just(reply);
    }
    rx::Observable<PortfolioListReply> portfoliosListAPI(Dict const&) override { return test::notExpected<PortfolioListReply>("portfoliosListAPI"); }

    std::deque<MyFolioListReply> replies;
    std::vector<Dict> asked;
};

// The list is created even when there are no numbers. So folioList({}) means an empty list,
// whereas a bare MyFolioListModel means no list, and the screen is tested with both.
MyFolioListReply folioList(std::vector<std::string> const& numbers)
{
    MyFolioListModel model;
    model.folioNumbersList.emplace();
    for (auto const& number : numbers)
        model.folioNumbersList->push_back({ number });
    return { true, "OK", model };
}

// Replies are queued on api before show(), since the screen asks for its list when it appears.
class FolioListScreenTest : public ::testing::Test {
protected:
    MyFolioViewController* show()
    {
        auto screen = instantiate<MyFolioViewController>(AppStoryboard::myFolio);
        // The scripted API has to be in place before the screen enters the window, or the first
        // request would not go to it.
        screen->API = api;
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        app.shell.clock.runUntilIdle();
        return screen.get();
    }
    // Reads what the cells display, with "?" for a cell of another type.
    std::vector<std::string> rows(MyFolioViewController& screen) const
    {
        std::vector<std::string> shown;
        for (int row = 0; row < screen.folioListTableView->numberOfRows(0); ++row) {
            auto* cell = dynamic_cast<MyFolioTableViewCell*>(screen.folioListTableView->cellForRow({ row, 0 }));
            shown.push_back(cell ? cell->folioNumberLabel->text().value_or("") : "?");
        }
        return shown;
    }
    // Counts only direct subviews of the screen's view; one nested deeper is not found.
    template<class V>
    int count(ui::ViewController& screen) const
    {
        int found = 0;
        for (auto const& view : screen.view()->subviews())
            found += dynamic_cast<V*>(view.get()) ? 1 : 0;
        return found;
    }

    test::SignedInShell app;
    // Built from the window in app, so it must stay declared after app: members are initialised in
    // the order of their declaration.
    ui::testing::Driver driver { *app.window };
    std::shared_ptr<ScriptedFolioAPI> api = std::make_shared<ScriptedFolioAPI>();
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(FolioListScreenTest, listsTheFoliosInOrderAndOpensTheTappedOnesHoldings)
{
    api->replies.push_back(folioList({ "F2", "F1", "F2" }));
    auto* screen = show();
    ASSERT_EQ(api->asked.size(), 1u);
    EXPECT_EQ(api->asked[0], (Dict { { "", "" } }));
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "F2", "F1", "F2" })) << "no sorting, no removal of duplicates";

    // Row 1 holds F1 and both its neighbours hold F2, so opening the first or the last row by
    // mistake would show the wrong number.
    ASSERT_TRUE(driver.selectRow(screen->folioListTableView, { 1, 0 }));
    app.shell.clock.runUntilIdle();
    auto* holdings = dynamic_cast<MyFolioDetailViewController*>(stack->topViewController());
    ASSERT_NE(holdings, nullptr);
    EXPECT_EQ(holdings->viewModel.selectedFolioNumber, "F1");
    EXPECT_TRUE(driver.isTextShown("Folio No. F1"));
}

TEST_F(FolioListScreenTest, anEmptyListAndNoListBothSayNoFolios)
{
    api->replies.push_back(folioList({}));
    auto* empty = show();
    EXPECT_TRUE(rows(*empty).empty());
    EXPECT_EQ(count<NoRecordView>(*empty), 1);
    EXPECT_TRUE(driver.isTextShown("No Folios found"));

    // The second show() builds a new screen in a new stack, so the placeholder counted next cannot
    // be left over from the first.
    api->replies.push_back({ true, "OK", MyFolioListModel {} });
    auto* none = show();
    EXPECT_EQ(count<NoRecordView>(*none), 1);
    EXPECT_TRUE(driver.isTextShown("No Folios found"));
}

TEST_F(FolioListScreenTest, aFailureShowsRetryWhichAsksAgain)
{
    api->replies.push_back({ false, "Some error occurred, Please try again.", std::nullopt });
    auto* screen = show();
    EXPECT_EQ(count<ErrorView>(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("Some error occurred, Please try again."));

    // Queued only after the error is on screen. Had the screen asked again by itself before the
    // tap, that call would have found no reply.
    api->replies.push_back(folioList({ "F1" }));
    ASSERT_TRUE(driver.tap("Retry"));
    app.shell.clock.runUntilIdle();
    // The retry must take the error view away as well as fill the table, or it would stay among
    // the subviews beside the rows.
    EXPECT_EQ(count<ErrorView>(*screen), 0);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "F1" }));
    api->replies.push_back({ true, "OK", MyFolioListModel {} });
}

}

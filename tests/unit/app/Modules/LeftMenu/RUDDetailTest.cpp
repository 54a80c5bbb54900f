// Unclaimed amounts: reading the payouts, the amount text, the request and the two tabs.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

TEST(RUDTableCellViewModel, amountKeepsTwoDecimalsGroupedWithoutTrailingZeros)
{
    // Rounding to two decimals sends halves up: 0.125 becomes 0.13. "1.005" still gives 1, because
    // the nearest double lies just below 1.005 and rounds to 1.00, whose zeros are dropped. Text
    // that is not wholly a number counts as 0, so "1,234" gives 0 and not 1 or 1,234.
    struct Case {
        std::optional<std::string> amount;
        char const* shown;
    } cases[] = { { "1000", "₹ 1,000" }, { "12.345678", "₹ 12.35" }, { "1234.5", "₹ 1,234.5" }, { "0.125", "₹ 0.13" }, { "1.005", "₹ 1" },
        { "abc", "₹ 0" }, { "1,234", "₹ 0" }, { "", "₹ 0" }, { std::nullopt, "₹ 0" } };
    for (auto const& c : cases) {
        RUDDetailsModel record;
        record.amount = c.amount;
        EXPECT_EQ(RUDTableCellViewModel { record }.amount(), c.shown) << c.amount.value_or("none");
    }
    // A cell view model without a record gives the same text as a record without an amount.
    EXPECT_EQ(RUDTableCellViewModel {}.amount(), "₹ 0");
}

TEST(RUDDetailsListModel, listsOfObjectsUnderTheirCapitalCKeys)
{
    // Both spellings of the dividends key are present: the one with the capital C holds an empty
    // list, the other holds one object. The empty result proves that the second spelling is
    // ignored. The redemptions hold a 5 beside a valid object, which costs the whole list.
    auto model = RUDDetailsListModel::fromDict(Dict { { "unClaimedDividends", Dict::array() },
        { "unClaimedRedemptions", { { { "amount", 5 }, { "rudNumber", "R1" } }, 5 } }, { "unclaimedDividends", { Dict::object() } } });
    EXPECT_EQ(model.unclaimedDividendsArray, std::vector<RUDDetailsModel> {});
    EXPECT_FALSE(model.unclaimedRedemptionsArray);
    // The amount is kept as text, so the number 5 is not taken over, while the rest of the record
    // is still read.
    auto one = RUDDetailsModel::fromDict(Dict { { "amount", 5 }, { "rudNumber", "R1" } });
    EXPECT_FALSE(one.amount);
    EXPECT_EQ(one.rudNumber, "R1");
}

class RUDDetailScreenTest : public ::testing::Test {
protected:
    // Shows the screen with one scripted reply and waits for it to be handled. The `stack` member
    // keeps the screen alive after this returns, so the pointer stays good until the next show()
    // or the end of the test.
    RUDDetailViewController* show(char const* reply, std::optional<std::string> scheme)
    {
        // The reply and the folio details must be in place before the stack becomes the window's
        // root, because showing the screen sends the request.
        app.shell.replies.push_back(net::FakeReply::json(reply));
        auto screen = instantiate<RUDDetailViewController>(AppStoryboard::leftMenu);
        screen->viewModel->setFolioDetails("F1", std::move(scheme));
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        test::settleReplies(app);
        return screen.get();
    }
    template<class V>
    int count(ui::ViewController& screen) const { return test::countSubviews<V>(screen); }

    test::SignedInShell app;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(RUDDetailScreenTest, postsFolioAndSchemeAndShowsDividendsFirst)
{
    auto* screen = show(R"({"status":true,"message":"OK","data":{"unClaimedDividends":[{"amount":"1000","rudNumber":"D1"},{"amount":"12.345678"}]}})",
        std::nullopt);
    // With no scheme given, the request asks for "ALL" and does not leave the key out.
    auto request = app.shell.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, test::dataBase() + "/folio/unclaimed/info");
    EXPECT_EQ(dict::parse(request.body), (Dict { { "folioNumber", "F1" }, { "schemeCode", "ALL" } }));
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
    EXPECT_TRUE(app.driver.isTextShown("₹ 1,000"));
    EXPECT_TRUE(app.driver.isTextShown("₹ 12.35"));

    // The reply had no redemptions key, so this tab has no rows and shows the notice. Going back
    // must remove the notice and show the two dividends again from the reply already held, as no
    // second one is scripted.
    screen->dividendRedemptionButtonPressed(*screen->redemptionButton);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
    EXPECT_EQ(screen->redemptionSelectedView->alpha(), 1);
    screen->dividendRedemptionButtonPressed(*screen->dividendButton);
    EXPECT_EQ(count<NoRecordView>(*screen), 0);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
}

TEST_F(RUDDetailScreenTest, aTabWhoseListCameEmptySaysNoRecords)
{
    // The redemptions have a row, yet the screen stays on the empty dividends tab with its notice;
    // it does not switch tabs by itself.
    auto* screen = show(R"({"status":true,"message":"OK","data":{"unClaimedDividends":[],"unClaimedRedemptions":[{"amount":"5","rudNumber":"R1"}]}})",
        std::nullopt);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
    EXPECT_TRUE(app.driver.isTextShown("No Records Found"));
    screen->dividendRedemptionButtonPressed(*screen->redemptionButton);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
    EXPECT_EQ(count<NoRecordView>(*screen), 0);
}

TEST_F(RUDDetailScreenTest, aFailureOffersRetryWithTheSameRequest)
{
    auto* screen = show(R"({"status":false,"message":"Server busy"})", "EQ01G");
    EXPECT_EQ(count<ErrorView>(*screen), 1);
    // Queued before the tap, since Retry sends the request at once. This reply succeeds without
    // any data, which must count as no records and not as another error.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK"})"));
    ASSERT_TRUE(app.driver.tap("Retry"));
    // The tap returns before the answer has been handled, so the clock is run again and again
    // until the notice appears.
    EXPECT_TRUE(app.shell.runUntil([&] {
        app.shell.clock.runUntilIdle();
        return count<NoRecordView>(*screen) == 1;
    }));
    EXPECT_EQ(count<ErrorView>(*screen), 0);
    // The retry must keep the chosen scheme; falling back to "ALL" would show amounts of other
    // schemes.
    EXPECT_EQ(dict::parse(app.shell.requests().back().body), (Dict { { "folioNumber", "F1" }, { "schemeCode", "EQ01G" } }));
}

}

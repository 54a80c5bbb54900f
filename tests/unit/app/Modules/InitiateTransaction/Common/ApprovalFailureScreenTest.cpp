// A failed approval on screen: a refusal is a toast; an approval whose answer never came says that
// the outcome is not known and leads to the transaction history, from a flow in the chooser's
// modal stack and from one pushed on a tab.
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace plenwick;

namespace {

constexpr size_t historyTab = 2;

/// A folio's holdings, a list that keeps the tab bar and the button.
class HoldingsOfAFolio final : public ui::ViewController, public ShowsFloatingButton { };

class ApprovalFailureScreenTest : public ::testing::Test {
protected:
    /// A review in the chooser's stack, presented from `opener` (a tab's screen, say).
    std::shared_ptr<ui::ViewController> reviewInTheChooser(ui::ViewController& opener)
    {
        auto chooserStack = std::make_shared<ui::NavigationController>(instantiate<SelectTransactionViewController>(AppStoryboard::fab));
        opener.present(chooserStack, true);
        app.shell.clock.runUntilIdle();
        auto review = std::make_shared<ui::ViewController>();
        chooserStack->pushViewController(review, false);
        app.shell.clock.runUntilIdle();
        return review;
    }

    /// "View History" on the alert of an approval whose outcome is not known.
    void viewHistory(ui::ViewController& review)
    {
        showApprovalFailure(review, approvalOutcomeUnknownMessage);
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(app.driver.tapAlertAction("View History"));
        app.shell.clock.runUntilIdle();
    }

    test::SignedInShell app;
};

TEST_F(ApprovalFailureScreenTest, aRefusalIsAToastAndNoAlert)
{
    app.installTabs();
    app.tabs()->setSelectedIndex(1);
    auto review = std::make_shared<ui::ViewController>();
    app.push(1, review);
    showApprovalFailure(*review, "Refused");
    app.shell.clock.runUntilIdle();
    auto texts = app.driver.overlayTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Refused"), texts.end());
    EXPECT_EQ(app.driver.alert(), nullptr);
}

TEST_F(ApprovalFailureScreenTest, anUnknownOutcomeOfAPushedFlowLeadsToTheHistory)
{
    app.installTabs();
    app.tabs()->setSelectedIndex(1);
    app.push(1, std::make_shared<ui::ViewController>());
    auto review = std::make_shared<ui::ViewController>();
    app.push(1, review);
    app.shell.delegate->hideFabIcon();

    showApprovalFailure(*review, approvalOutcomeUnknownMessage);
    app.shell.clock.runUntilIdle();
    auto* alert = app.driver.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), approvalOutcomeUnknownMessage);
    EXPECT_EQ(app.driver.alertActionTitles(), (std::vector<std::string> { "View History", "OK" }));

    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(1)->topViewController(), review.get()) << "OK keeps the review";

    showApprovalFailure(*review, approvalOutcomeUnknownMessage);
    app.shell.clock.runUntilIdle();
    ASSERT_TRUE(app.driver.tapAlertAction("View History"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(1)->viewControllers().size(), 1u) << "the flow is left";
    EXPECT_EQ(app.tabs()->selectedIndex(), historyTab);
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(ApprovalFailureScreenTest, anUnknownOutcomeOfAFlowFromTheChooserDismissesItForTheHistoryOfEveryStatus)
{
    app.installTabs();
    auto* history = dynamic_cast<TransactionsViewController*>(app.tab(historyTab)->viewControllers().front().get());
    ASSERT_NE(history, nullptr);
    history->updateTransactionStatus(TransactionStatus::rejected, "01-Jan-2024", "15-Jan-2024"); // chosen earlier
    auto review = reviewInTheChooser(*app.base());
    viewHistory(*review);
    EXPECT_EQ(app.base()->presentedViewController(), nullptr);
    EXPECT_EQ(app.tabs()->selectedIndex(), historyTab);

    // The transaction just sent is pending: the history asks for every status, on no earlier filter.
    auto requests = app.shell.requests();
    auto list = std::find_if(requests.rbegin(), requests.rend(), [](auto const& each) { return each.url.ends_with("/transaction/list"); });
    ASSERT_NE(list, requests.rend());
    auto body = dict::parse(list->body).value_or(Dict {});
    EXPECT_EQ(body["transactionStatus"], Dict::array({ "ALL" }));
    EXPECT_EQ(body["fromDate"], "");
    EXPECT_EQ(body["toDate"], "");
    EXPECT_EQ(body["transactionType"], Dict::array({ "ALL" }));
}

// A flow opened from a holding (My Folios, the folio's holdings, then the chooser over them) leaves
// as Home does: the holding's list goes with the chooser, and the history shows with its tab bar
// and the button.
TEST_F(ApprovalFailureScreenTest, viewHistoryFromAHoldingsFlowLeavesItsListForTheHistoryTab)
{
    app.installTabs();
    app.push(0, std::make_shared<ui::ViewController>()); // My Folios
    auto holdings = std::make_shared<HoldingsOfAFolio>();
    app.push(0, holdings);
    auto review = reviewInTheChooser(*holdings);
    viewHistory(*review);
    EXPECT_EQ(app.base()->presentedViewController(), nullptr);
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u) << "the holding's list is gone";
    EXPECT_EQ(app.tabs()->selectedIndex(), historyTab);
    EXPECT_EQ(app.tab(historyTab)->viewControllers().size(), 1u);
    EXPECT_FALSE(app.tabs()->tabBar()->isHidden());
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

}

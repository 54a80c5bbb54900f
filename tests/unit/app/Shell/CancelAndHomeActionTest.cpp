// Leaving a transaction flow: the confirmed cancel and the immediate return home, for a flow in
// the chooser's modal stack, one pushed on the tabbed area, and one with no tabbed root at all,
// signed in or signed out.
#include "app/Helper/AppState.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Shell/CancelAction.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace plenwick;

namespace {

/// A list the investor transacts from (a holding's list, say): it keeps the tab bar and the button.
class HoldingList final : public ui::ViewController, public ShowsFloatingButton { };

class CancelAndHomeActionTest : public ::testing::Test {
protected:
    /// The chooser presented over the tabs, with the switch flow pushed on its stack.
    MakeSwitchViewController* openSwitchFromChooser()
    {
        app.installTabs();
        auto chooser = instantiate<SelectTransactionViewController>(AppStoryboard::fab);
        chooserStack = std::make_shared<ui::NavigationController>(chooser);
        chooserStack->setNavigationBarHidden(true);
        app.base()->present(chooserStack, true);
        app.shell.clock.runUntilIdle();
        chooser->selectedView(2);
        app.shell.clock.runUntilIdle();
        return dynamic_cast<MakeSwitchViewController*>(chooserStack->topViewController());
    }

    /// The switch flow at the root of the window, as if the tabbed root had never been installed.
    MakeSwitchViewController* openSwitchWithoutTabs()
    {
        auto screen = instantiate<MakeSwitchViewController>(AppStoryboard::switchStory);
        app.window->setRootViewController(std::make_shared<ui::NavigationController>(screen));
        app.shell.clock.runUntilIdle();
        return screen.get();
    }

    /// `screen` on the sign-in stack at the window's root, over the landing screen and the
    /// first-investment screen, with no signed-in stack: where a first sign-in's flows lie.
    std::shared_ptr<ui::NavigationController> pushOnSignInStack(std::shared_ptr<ui::ViewController> const& screen)
    {
        app.shell.delegate->dropSignedInStack();
        app.shell.delegate->baseNavController.reset();
        auto signIn = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        app.shell.delegate->navController = signIn;
        app.window->setRootViewController(signIn);
        signIn->pushViewController(std::make_shared<ui::ViewController>(), false);
        signIn->pushViewController(screen, false);
        app.shell.clock.runUntilIdle();
        return signIn;
    }

    test::SignedInShell app;
    std::shared_ptr<ui::NavigationController> chooserStack;
};

TEST_F(CancelAndHomeActionTest, cancelAsksAndYesReturnsToTheChooser)
{
    auto* flow = openSwitchFromChooser();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(app.driver.tap("cancelButton"));
    auto* alert = app.driver.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Are you sure you want to cancel the Transaction?");
    EXPECT_EQ(app.driver.alertActionTitles(), (std::vector<std::string> { "YES", "NO" }));
    EXPECT_EQ(alert->actionWithTitle("NO")->style(), ui::AlertActionStyle::Cancel);

    ASSERT_TRUE(app.driver.tapAlertAction("NO"));
    EXPECT_EQ(chooserStack->topViewController(), flow);

    ASSERT_TRUE(app.driver.tap("cancelButton"));
    ASSERT_TRUE(app.driver.tapAlertAction("YES"));
    app.shell.clock.runUntilIdle();
    EXPECT_NE(dynamic_cast<SelectTransactionViewController*>(chooserStack->topViewController()), nullptr);
    EXPECT_EQ(app.base()->presentedViewController(), chooserStack.get()) << "one pop, not home";
}

TEST_F(CancelAndHomeActionTest, withoutTheTabbedRootCancelAndHomeInstallIt)
{
    for (char const* button : { "cancelButton", "homeButton" }) {
        SCOPED_TRACE(button);
        app.shell.delegate->baseNavController.reset();
        openSwitchWithoutTabs();
        ASSERT_TRUE(app.driver.tap(button));
        if (std::string(button) == "cancelButton") {
            ASSERT_TRUE(app.driver.tapAlertAction("YES"));
        }
        app.shell.clock.runUntilIdle();
        ASSERT_NE(app.tabs(), nullptr);
        EXPECT_EQ(app.window->rootViewController(), app.drawer());
        EXPECT_EQ(app.tabs()->selectedIndex(), 0);
    }
}

TEST_F(CancelAndHomeActionTest, homeFromTheChooserDismissesItAndResetsAndSelectsTheHomeTab)
{
    auto* flow = openSwitchFromChooser();
    ASSERT_NE(flow, nullptr);
    app.push(0, std::make_shared<ui::ViewController>());
    app.base()->pushViewController(std::make_shared<ui::ViewController>(), false);
    ASSERT_EQ(app.fabAlpha(), 0.0) << "the chooser hid the button";

    ASSERT_TRUE(app.driver.tap("homeButton"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.base()->presentedViewController(), nullptr);
    EXPECT_EQ(app.base()->viewControllers().size(), 1u);
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
    EXPECT_EQ(app.tabs()->selectedIndex(), 0);
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(CancelAndHomeActionTest, homeFromAFlowPushedOnATabPopsItsStackAndSelectsHomeWithoutResettingIt)
{
    app.installTabs();
    app.push(0, std::make_shared<HoldingList>()); // a list, which keeps the button
    app.tabs()->setSelectedIndex(1);
    app.push(1, std::make_shared<ui::ViewController>());
    app.push(1, instantiate<MakeSwitchViewController>(AppStoryboard::switchStory));
    app.shell.delegate->hideFabIcon();

    ASSERT_TRUE(app.driver.tap("homeButton"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(1)->viewControllers().size(), 1u);
    EXPECT_EQ(app.tabs()->selectedIndex(), 0);
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 2u) << "the home tab is not reset";
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

// Every Home that ends a flow (on the success page, after a new folio) lands on the home tab with
// its tab bar and the button, whether the flow was opened from a holding's list (the chooser
// presented over the signed-in stack) or pushed on that stack.
TEST_F(CancelAndHomeActionTest, everyExitToTheTabsShowsTheHomeTabItsBarAndTheButton)
{
    struct Exit {
        char const* name;
        std::function<std::shared_ptr<ui::ViewController>()> make;
        std::function<void(test::SignedInShell&, ui::ViewController&)> leave;
    };
    auto tapHome = [](test::SignedInShell& shell, ui::ViewController&) { ASSERT_TRUE(shell.driver.tap("homeButton")); };
    Exit exits[] = {
        { "success page",
            [] {
                auto page = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
                page->initilazeViewModel("T1", TransactType::instantRedeem, false);
                return std::shared_ptr<ui::ViewController>(page);
            },
            tapHome },
        { "first investment",
            [] {
                auto page = instantiate<MakeFirstInvestmentViewController>(AppStoryboard::folio);
                page->folio = "F1";
                return std::shared_ptr<ui::ViewController>(page);
            },
            tapHome },
    };
    for (auto const& exit : exits) {
        for (bool presented : { true, false }) {
            SCOPED_TRACE(std::string(exit.name) + (presented ? ", over a holding" : ", pushed"));
            app.installTabs();
            app.tabs()->setSelectedIndex(1);
            app.base()->pushViewController(std::make_shared<ui::ViewController>(), false); // My Folios
            app.base()->pushViewController(std::make_shared<ui::ViewController>(), false); // the folio's holdings
            app.shell.clock.runUntilIdle();
            auto screen = exit.make();
            ASSERT_NE(screen, nullptr);
            if (presented) {
                chooserStack = std::make_shared<ui::NavigationController>(instantiate<SelectTransactionViewController>(AppStoryboard::fab));
                chooserStack->setNavigationBarHidden(true);
                app.base()->present(chooserStack, true);
                app.shell.clock.runUntilIdle();
                chooserStack->pushViewController(screen, false);
            } else {
                app.base()->pushViewController(screen, false);
            }
            app.shell.clock.runUntilIdle();
            ASSERT_EQ(app.fabAlpha(), 0.0);

            exit.leave(app, *screen);
            app.shell.clock.runUntilIdle();
            EXPECT_EQ(app.base()->presentedViewController(), nullptr);
            EXPECT_EQ(app.base()->viewControllers().size(), 1u) << "the holdings and My Folios are gone";
            EXPECT_EQ(app.tabs()->selectedIndex(), 0);
            EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
            EXPECT_FALSE(app.tabs()->tabBar()->isHidden());
            EXPECT_EQ(app.fabAlpha(), 1.0);
        }
    }
}

// Cancel → YES on a review (and every other end of a flow but Home) leaves the whole flow for
// where it was opened: the tab it was opened on, or the holding's list, with the tab selected
// before, and the button as the screens beneath want it.
TEST_F(CancelAndHomeActionTest, cancelOnAReviewLeavesTheFlowForWhereItWasOpened)
{
    struct Opening {
        char const* name;
        size_t tab;
        bool fromChooser;
        std::vector<std::shared_ptr<ui::ViewController>> beneath; // pushed on the tab before
        size_t stackAfter;
        bool tabbedChrome; // the tab bar and the button, over what is left
    };
    Opening const openings[] = {
        { "the chooser over the transactions tab", 2, true, {}, 1, true },
        { "the chooser over a holding's list", 0, true,
            { std::make_shared<ui::ViewController>() /* My Folios */, std::make_shared<HoldingList>() /* holdings */ }, 3, false },
        { "pushed on the transactions tab", 2, false, { std::make_shared<ui::ViewController>() /* a transaction */ }, 1, true },
    };
    for (auto const& opening : openings) {
        SCOPED_TRACE(opening.name);
        app.installTabs();
        app.tabs()->setSelectedIndex(static_cast<int>(opening.tab));
        for (auto const& screen : opening.beneath)
            app.push(opening.tab, screen);
        auto review = std::make_shared<ui::ViewController>();
        if (opening.fromChooser) {
            chooserStack = std::make_shared<ui::NavigationController>(instantiate<SelectTransactionViewController>(AppStoryboard::fab));
            app.base()->present(chooserStack, true);
            app.shell.clock.runUntilIdle();
            chooserStack->pushViewController(review, false);
        } else {
            app.push(opening.tab, review);
        }
        app.shell.clock.runUntilIdle();
        ASSERT_EQ(app.fabAlpha(), 0.0);

        auto* drawer = app.drawer();
        askToLeaveFlow(review);
        ASSERT_NE(app.driver.alert(), nullptr);
        ASSERT_EQ(app.driver.alert()->message(), cancelTransactionMessage);
        ASSERT_TRUE(app.driver.tapAlertAction("YES"));
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.base()->presentedViewController(), nullptr);
        EXPECT_EQ(app.base()->viewControllers().size(), 1u);
        EXPECT_EQ(app.tabs()->selectedIndex(), static_cast<int>(opening.tab)) << "the tab stays";
        EXPECT_EQ(app.tab(opening.tab)->viewControllers().size(), opening.stackAfter);
        EXPECT_EQ(app.tabs()->tabBar()->isHidden(), !opening.tabbedChrome);
        EXPECT_EQ(app.fabAlpha(), opening.tabbedChrome ? 1.0 : 0.0);
        EXPECT_EQ(app.window->rootViewController(), drawer) << "the same signed-in root";
    }
}

// After a first sign-in the first purchase or SIP lies on the sign-in stack, whose root is the
// landing screen: every end of the flow (a review's Cancel → YES, a payment's end) installs the
// signed-in tabs on the home tab instead of popping the investor back to the landing screen.
TEST_F(CancelAndHomeActionTest, leavingAFlowPushedOnTheSignInStackShowsTheHomeTab)
{
    struct Exit {
        char const* name;
        std::function<void(test::SignedInShell&, std::shared_ptr<ui::ViewController> const&)> leave;
    };
    Exit const exits[] = {
        { "a review's Cancel → YES",
            [](test::SignedInShell& shell, std::shared_ptr<ui::ViewController> const& review) {
                askToLeaveFlow(review);
                ASSERT_TRUE(shell.driver.tapAlertAction("YES"));
            } },
        { "a payment's end", [](test::SignedInShell&, std::shared_ptr<ui::ViewController> const& review) { leaveFlow(*review); } },
    };
    for (auto const& exit : exits) {
        SCOPED_TRACE(exit.name);
        auto review = std::make_shared<ui::ViewController>();
        pushOnSignInStack(review);

        exit.leave(app, review);
        app.shell.clock.runUntilIdle();
        ASSERT_NE(app.tabs(), nullptr);
        EXPECT_EQ(app.window->rootViewController(), app.drawer());
        EXPECT_EQ(app.tabs()->selectedIndex(), 0);
        EXPECT_FALSE(app.tabs()->tabBar()->isHidden());
        EXPECT_EQ(app.fabAlpha(), 1.0);
        EXPECT_EQ(app.shell.delegate->navController, nullptr) << "the sign-in stack is gone";
    }
}

// Signed out there is no signed-in area to enter: every exit leaves by the sign-in stack itself
// (a wizard's Cancel pops its page, the others go back to the stack's root) and installs no tabs.
TEST_F(CancelAndHomeActionTest, leavingAFlowWhileSignedOutInstallsNoTabs)
{
    struct Exit {
        char const* name;
        std::function<void(test::SignedInShell&, std::shared_ptr<ui::ViewController> const&)> leave;
        size_t stackAfter;
    };
    auto confirm = [](test::SignedInShell& shell) { ASSERT_TRUE(shell.driver.tapAlertAction("YES")); };
    Exit const exits[] = {
        { "a wizard's Cancel → YES",
            [confirm](test::SignedInShell& shell, std::shared_ptr<ui::ViewController> const&) {
                ASSERT_TRUE(shell.driver.tap("cancelButton"));
                confirm(shell);
            },
            2 },
        { "Home", [](test::SignedInShell& shell, std::shared_ptr<ui::ViewController> const&) { ASSERT_TRUE(shell.driver.tap("homeButton")); },
            1 },
        { "a review's Cancel → YES",
            [confirm](test::SignedInShell& shell, std::shared_ptr<ui::ViewController> const& screen) {
                askToLeaveFlow(screen);
                confirm(shell);
            },
            1 },
        { "a payment's end", [](test::SignedInShell&, std::shared_ptr<ui::ViewController> const& screen) { leaveFlow(*screen); }, 1 },
    };
    for (auto const& exit : exits) {
        SCOPED_TRACE(exit.name);
        ZORVUserDefault::saveAppState(std::string(rawValue(AppState::loggedOut)));
        std::shared_ptr<ui::ViewController> flow = instantiate<MakeSwitchViewController>(AppStoryboard::switchStory);
        auto signIn = pushOnSignInStack(flow);

        exit.leave(app, flow);
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.base(), nullptr) << "no signed-in stack";
        EXPECT_EQ(app.window->rootViewController(), signIn.get());
        EXPECT_EQ(signIn->viewControllers().size(), exit.stackAfter);
        EXPECT_EQ(app.shell.delegate->navController, signIn);
    }
}

}

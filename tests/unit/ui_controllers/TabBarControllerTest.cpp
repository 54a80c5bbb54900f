// Tab selection: code tells the delegate nothing, a person's tap does (also on the selected
// item); the selected stack pops to its root; the bar hides over screens that ask for it.
#include "RecordingScreen.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// Turns each delegate call into a short text with the tab's index, so one comparison checks which
// calls came, for which tab and in what order.
class RecordingTabDelegate : public ui::TabBarControllerDelegate {
public:
    bool shouldSelect(ui::TabBarController& tabs, ui::ViewController& tapped) override
    {
        // Recorded before the answer is given, so a refused tap still leaves its "should" entry.
        events.push_back("should:" + std::to_string(indexOf(tabs, tapped)));
        return allows;
    }
    void didSelect(ui::TabBarController& tabs, ui::ViewController& tapped) override
    {
        // Reads the selected index during the call. "did:1 selected:1" therefore proves that the
        // switch came before the delegate was told.
        events.push_back("did:" + std::to_string(indexOf(tabs, tapped)) + " selected:" + std::to_string(tabs.selectedIndex()));
    }
    static long indexOf(ui::TabBarController& tabs, ui::ViewController& tapped)
    {
        auto const& all = tabs.viewControllers();
        // Compares addresses. A controller that is no tab gives the number of tabs, here 3, which
        // would show up in the text as an index no tab has.
        return std::find_if(all.begin(), all.end(), [&](auto const& each) { return each.get() == &tapped; }) - all.begin();
    }

    bool allows = true;
    Events events;
};

class Tabs : public ::testing::Test {
protected:
    // Shows the tabs in a window and lets the first appearance finish. The log is cleared last, so
    // each test sees only the events it causes itself.
    Tabs()
    {
        tabs->setViewControllers({ homeStack, transactions, profile });
        tabs->delegate = tabDelegate;
        window.setRootViewController(tabs);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
        log->clear();
    }

    test::ManualClockScope clock;
    // Members are built in this order: the log must come before the screens that receive it, the
    // window before its driver, and home before the stack that has it as root.
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<RecordingScreen> home = makeScreen("Home", log);
    std::shared_ptr<ui::NavigationController> homeStack = std::make_shared<ui::NavigationController>(home);
    std::shared_ptr<RecordingScreen> transactions = makeScreen("Transactions", log);
    std::shared_ptr<RecordingScreen> profile = makeScreen("Profile", log);
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
    std::shared_ptr<RecordingTabDelegate> tabDelegate = std::make_shared<RecordingTabDelegate>();
};

TEST_F(Tabs, selectingInCodeSwitchesAtOnceWithoutTheDelegate)
{
    EXPECT_EQ(tabs->selectedIndex(), 0);
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedViewController(), profile.get());
    // Home was loaded when the window appeared, so only Profile loads, and not before it is first
    // selected. The clock is not run in between: the whole exchange happens inside
    // setSelectedIndex.
    EXPECT_EQ(*log, (Events { "Home.willDisappear", "Profile.didLoad", "Profile.willAppear", "Home.didDisappear", "Profile.didAppear" }));
    EXPECT_TRUE(tabDelegate->events.empty());

    // With three tabs the valid indices are 0 to 2.
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 2) << "an index out of range is ignored";
}

TEST_F(Tabs, aTapAsksThenSwitchesThenTellsAlsoOnTheSelectedItem)
{
    EXPECT_TRUE(driver.tapTabItem(tabs.get(), 1));
    // Tab 1 is already selected here, yet the delegate gets the same pair of calls again.
    EXPECT_TRUE(driver.tapTabItem(tabs.get(), 1));
    EXPECT_EQ(tabDelegate->events, (Events { "should:1", "did:1 selected:1", "should:1", "did:1 selected:1" }));
    EXPECT_EQ(tabs->tabBar()->selectedItem(), &transactions->tabBarItem());

    tabDelegate->events.clear();
    tabDelegate->allows = false;
    // The refusal makes the tap report false, no "did" follows, and the selection stays at 1.
    EXPECT_FALSE(driver.tapTabItem(tabs.get(), 2));
    EXPECT_EQ(tabDelegate->events, (Events { "should:2" }));
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(Tabs, tappingTheSelectedStacksItemPopsItToItsRoot)
{
    homeStack->pushViewController(makeScreen("Detail", log), true);
    // Two screens above the root tell a pop to the root from a single pop, which would leave 2
    // controllers.
    homeStack->pushViewController(makeScreen("More", log), true);
    // Both animated pushes must be finished before the tap.
    clock.runUntilIdle();

    EXPECT_TRUE(driver.tapTabItem(tabs.get(), 0));
    EXPECT_EQ(homeStack->viewControllers().size(), 1u);
    EXPECT_EQ(driver.visibleViewController(), home.get());
}

TEST_F(Tabs, theBarHidesOverAScreenThatAsksAndShowsAgainAtTheRoot)
{
    auto covering = makeScreen("NoTabbar", log);
    // Set before the push, since the bar is hidden during the push itself: the check below passes
    // without the clock being run.
    covering->hidesBottomBarWhenPushed = true;
    homeStack->pushViewController(covering, true);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    // This screen does not ask for a hidden bar, so the bar stays hidden because of the screen
    // beneath it, not the top one.
    homeStack->pushViewController(makeScreen("Above", log), true);
    EXPECT_TRUE(tabs->tabBar()->isHidden()) << "stays hidden until the screen that hid it is popped";
    clock.runUntilIdle();
    EXPECT_FALSE(driver.tapTabItem(tabs.get(), 1)) << "a hidden bar takes no taps";

    // Removes only "Above"; the screen that asked is on top again. The next pop leaves just the
    // root and brings the bar back at once, before its animation has run.
    homeStack->popViewController(true);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    homeStack->popViewController(true);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    clock.runUntilIdle();
    EXPECT_TRUE(driver.tapTabItem(tabs.get(), 1));
}

TEST_F(Tabs, aDisabledItemTakesNoTap)
{
    profile->tabBarItem().isEnabled = false;
    // The item's flag is set directly, so the bar is told to take in the change before the tap.
    tabs->tabBar()->update();
    EXPECT_FALSE(driver.tapTabItem(tabs.get(), 2));
    // A disabled item stops the tap before the delegate is asked, unlike a refusal, which leaves a
    // "should" entry.
    EXPECT_TRUE(tabDelegate->events.empty());
}

}

// The signed-in root: the drawer over the signed-in stack and its four tabs, the floating transact
// button over them, and how tab taps, pops and covering screens move the two.
#include "app/Modules/Dashboard/View/DashboardViewController.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/Home/View/HomeViewController.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"
#include "app/Modules/Profile/View/ProfileViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Transactions/View/TransactionFilterViewController.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "tests/support/FloatingButtons.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Checks where the floating button and the tab bar show while screens come and go around the
// signed-in root. The cases install the tabs through the shared shell, then push, pop, present or
// tap, and read the button's alpha: 1.0 is shown, 0.0 is hidden. Screens that carry the
// ShowsFloatingButton marker keep the button, and plain controllers cover it. Two stacks matter:
// each tab has its own, and the signed-in stack lies around the tabs. Much of the work runs on a
// manual clock, so a test lets it run until idle before it reads a settled result.
class TabbedRootTest : public ::testing::Test {
protected:
    test::SignedInShell app;
};

/// A list the investor transacts from: it keeps the tab bar and the floating button.
class KeepingList final : public ui::ViewController, public ShowsFloatingButton { };

/// A sheet over the tabs, as the app's filter sheets are: it hides the button while it shows.
class ButtonHidingSheet final : public ui::ViewController {
public:
    ButtonHidingSheet() { modalPresentationStyle = ui::ModalPresentationStyle::OverFullScreen; }
    void viewWillAppear(bool animated) override
    {
        ui::ViewController::viewWillAppear(animated);
        // The hide has no counterpart on disappearance. The sheet does not bring the button back
        // itself, so a test that closes it sees what the rest of the app does to restore it.
        setFloatingButtonShown(false);
    }
};

/// A list the investor transacts from whose scene left no room at its end: its table runs from
/// under its header down to `foot`.
class ListWithoutRoom final : public ui::ViewController, public ShowsFloatingButton, public ui::TableViewDataSource {
public:
    // `foot` is the y of the table's lower edge in the view's coordinates and must lie below 100,
    // where the table starts. `sceneRoom` is the bottom inset the table already has, zero for
    // none.
    explicit ListWithoutRoom(double foot, double sceneRoom = 0)
        : foot_(foot)
        , sceneRoom_(sceneRoom)
    {
    }
    // Empty until the view loads, so a test reads it after the controller has been pushed.
    std::shared_ptr<ui::TableView> table;

    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        // The height is measured from the header's foot at 100: a `foot` of 812 gives a table 712
        // high.
        table = std::make_shared<ui::TableView>(ui::Rect { 0, 100, view()->bounds().width(), foot_ - 100 }, ui::TableViewStyle::Plain);
        // With the forty rows below this makes 2000 points of content.
        table->rowHeight = 50;
        table->dataSource = selfAs<ui::TableViewDataSource>();
        // Set before the table joins the view, so whoever makes room for the button later finds an
        // inset already there and has to cope with one that is too small.
        table->setContentInset({ 0, 0, sceneRoom_, 0 });
        view()->addSubview(table);
        table->reloadData();
    }
    // Forty rows: more than the screen holds, so the list scrolls to an end.
    int numberOfRowsInSection(ui::TableView&, int) override { return 40; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath) override
    {
        return std::make_shared<ui::TableViewCell>(ui::Coder { "row" });
    }

private:
    double foot_;
    double sceneRoom_;
};

// Holds when the tab exists and has exactly one controller of type Root. The size check matters as
// much as the cast: a tab with the right root but a screen pushed over it fails, which is how the
// tests see that a tab went back to its root.
template<class Root>
bool tabShows(test::SignedInShell const& app, size_t index)
{
    auto* tab = app.tab(index);
    return tab && tab->viewControllers().size() == 1 && dynamic_cast<Root*>(tab->viewControllers().front().get());
}

TEST_F(TabbedRootTest, tabViewInstallsTheDrawerTheSignedInStackTheFourTabsAndTheButton)
{
    // A signed-out stack was there before: it goes.
    app.shell.delegate->setRootViewController(AppState::loggedOut);
    app.shell.clock.runUntilIdle();
    // A weak pointer, so the test does not itself keep the old root alive. It can expire only once
    // nobody else owns the controller.
    std::weak_ptr<ui::ViewController> signedOutRoot = app.window->rootViewController()->shared_from_this();
    ASSERT_NE(app.shell.delegate->navController, nullptr);
    // Counted after the signed-out root has settled, so its own transitions are not charged to the
    // installation below.
    auto transitionsBefore = app.window->transitions().size();

    app.installTabs();

    auto* drawer = app.drawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(app.shell.delegate->drawerController.get(), drawer);
    EXPECT_EQ(drawer->mainViewController(), app.base());
    EXPECT_NE(dynamic_cast<LeftMenuViewController*>(drawer->leftViewController()), nullptr);
    // The cast turns the stack's pointer into its delegate interface, so both sides compare the
    // address of the same base part of the object.
    EXPECT_EQ(drawer->delegate.lock().get(), static_cast<services::SideMenuControllerDelegate*>(app.base()));
    EXPECT_TRUE(drawer->automaticallyAdjustsScrollViewInsets);
    EXPECT_EQ(services::SideMenuOptions::contentViewScale, 1.0);
    EXPECT_EQ(app.shell.delegate->navController, nullptr);
    EXPECT_TRUE(signedOutRoot.expired()) << "the old root is released once the call has returned";
    EXPECT_EQ(app.window->transitions().size(), transitionsBefore) << "installed without a transition";

    ASSERT_NE(app.tabs(), nullptr);
    EXPECT_EQ(app.base()->tabbarVC, app.tabs());
    ASSERT_EQ(app.tabs()->viewControllers().size(), 4u);
    EXPECT_TRUE(tabShows<HomeViewController>(app, 0));
    EXPECT_TRUE(tabShows<DashboardViewController>(app, 1));
    EXPECT_TRUE(tabShows<TransactionsViewController>(app, 2));
    EXPECT_TRUE(tabShows<ProfileViewController>(app, 3));
    EXPECT_EQ(app.tabs()->selectedIndex(), 0);

    EXPECT_EQ(app.fabAlpha(), 1.0);
    // Searches the whole window, so a second button left behind by an earlier root would show up
    // in the count. The identity check then ties the one found to the tabs now installed.
    auto buttons = test::floatingButtons(*app.window);
    ASSERT_EQ(buttons.size(), 1u) << "one floating button, over the window";
    EXPECT_EQ(buttons.front(), app.tabs()->fab.get());
}

TEST_F(TabbedRootTest, aNewRootReplacesTheOldTabsAndTheirButton)
{
    app.installTabs();
    std::weak_ptr<ui::View> firstButton = app.tabs()->fab;
    // Called directly, with the first tabs still up. The count is read before the clock runs, when
    // the old button must already be off the window, and the weak pointer after it, when the
    // button must be released as well.
    plenwick::installTabbedRoot();
    EXPECT_EQ(test::floatingButtons(*app.window).size(), 1u) << "the old button is off the window at once";
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(firstButton.expired());
    EXPECT_EQ(test::floatingButtons(*app.window).size(), 1u);
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TabbedRootTest, tappingATabReturnsItToItsRoot)
{
    app.installTabs();
    // Lists, which keep the tab bar in sight to be tapped.
    app.push(0, std::make_shared<KeepingList>());
    app.push(0, std::make_shared<KeepingList>());
    app.push(1, std::make_shared<KeepingList>());
    // Tab 1 is selected first so that the two taps take different routes: one hits the selected
    // item, the other an unselected tab that has three controllers on its stack.
    app.tabs()->setSelectedIndex(1);
    app.shell.clock.runUntilIdle();

    ASSERT_TRUE(app.driver.tapTabItem(app.tabs(), 1)) << "the selected tab tapped again";
    EXPECT_TRUE(tabShows<DashboardViewController>(app, 1));
    ASSERT_TRUE(app.driver.tapTabItem(app.tabs(), 0));
    EXPECT_EQ(app.tabs()->selectedIndex(), 0);
    EXPECT_TRUE(tabShows<HomeViewController>(app, 0)) << "another tab also opens at its root";
}

TEST_F(TabbedRootTest, aScreenPushedOnATabCoversTheTabBarAndTheButtonUnlessItKeepsThem)
{
    app.installTabs();
    auto* bar = app.tabs()->tabBar();
    app.push(0, std::make_shared<KeepingList>());
    EXPECT_FALSE(bar->isHidden()) << "a list keeps the tab bar";
    EXPECT_EQ(app.fabAlpha(), 1.0) << "and the button";
    auto flow = std::make_shared<ui::ViewController>(); // a wizard reopened from the list, say
    app.push(0, flow);
    EXPECT_TRUE(flow->hidesBottomBarWhenPushed) << "declared by the stack, not by the caller";
    EXPECT_TRUE(bar->isHidden()) << "the flow's own bar takes the tab bar's place";
    EXPECT_EQ(app.fabAlpha(), 0.0);
    // Tab 0 now holds its root, the list, the flow and the folio screen. The two pops below
    // uncover the list, not the root, so the bar and the button come back on the list's account.
    app.push(0, instantiate<MyFolioViewController>(AppStoryboard::myFolio));
    EXPECT_TRUE(bar->isHidden());
    app.tab(0)->popViewController(false);
    app.tab(0)->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TabbedRootTest, theSideMenusScreensShowTheButtonOnlyOverAList)
{
    app.installTabs();
    // Pushed on the signed-in stack, so the list covers the tabs as a whole and does not touch any
    // tab's own stack. The button has to follow that stack's top screen too.
    app.base()->pushViewController(std::make_shared<KeepingList>(), false);
    EXPECT_EQ(app.fabAlpha(), 1.0);
    app.base()->pushViewController(std::make_shared<ui::ViewController>(), false); // a form or a text page
    EXPECT_EQ(app.fabAlpha(), 0.0);
    app.base()->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TabbedRootTest, onlyAPopBackToTheTabsRootShowsTheButtonAgain)
{
    app.installTabs();
    app.push(0, std::make_shared<ui::ViewController>());
    app.push(0, std::make_shared<ui::ViewController>());
    // Hidden explicitly, so the starting point does not depend on what the two pushes did and a
    // later 1.0 has to come from a pop.
    app.shell.delegate->hideFabIcon();

    // Takes the stack from three controllers to two, where a plain screen is still on top. The
    // second pop goes from two to one, and that one restores the button.
    app.tab(0)->popViewController(true);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 0.0) << "from three screens, the pop leaves the button alone";
    app.tab(0)->popViewController(true);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TabbedRootTest, aScreenThatCoversTheTabBarHidesTheButtonUntilTheTabBarIsBack)
{
    app.installTabs();
    app.push(0, std::make_shared<KeepingList>());
    EXPECT_EQ(app.fabAlpha(), 1.0) << "a list keeps the button";
    auto changeEmail = instantiate<ProfileChangeEmailViewController>(AppStoryboard::profile);
    ASSERT_NE(changeEmail, nullptr);
    app.push(0, changeEmail);
    EXPECT_EQ(app.fabAlpha(), 0.0) << "a form over the tabs shows no button";
    // The stack is now root, list, form and this screen. One pop uncovers the form, so a pop alone
    // is no reason to show the button; a second one uncovers the list.
    app.push(0, std::make_shared<NoTabbarViewController>());
    app.tab(0)->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 0.0) << "the form below still covers the tab bar";
    app.tab(0)->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_FALSE(app.tabs()->tabBar()->isHidden());
    EXPECT_EQ(app.fabAlpha(), 1.0) << "the tab bar is back, and the button with it";

    app.push(0, std::make_shared<NoTabbarViewController>());
    EXPECT_EQ(app.fabAlpha(), 0.0);
    // Removes the list and the covering screen in one step, a different path from the single pops
    // above, and it has to restore the button as well.
    app.tab(0)->popToRootViewController(false); // as the flows' home action does
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 1.0) << "back at the tab's root";
}

TEST_F(TabbedRootTest, theBellsListKeepsTheTabBarAndTheButtonClearOfItsLastRow)
{
    app.installTabs();
    auto* bar = app.tabs()->tabBar();
    for (int index : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(index);
        app.tabs()->setSelectedIndex(index);
        app.shell.clock.runUntilIdle();
        // Each of the four root screens has a bell of this name, and the list it opens goes on
        // that tab's own stack. The pop at the end of the round gives the next tab a clean start.
        ASSERT_TRUE(app.driver.tap("notificationsButton"));
        app.shell.clock.runUntilIdle();
        auto* list = dynamic_cast<NotificationsViewController*>(app.tab(static_cast<size_t>(index))->topViewController());
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(app.fabAlpha(), 1.0);
        auto* table = list->notificationsTableView.get();
        // Both sides are in the coordinates of the list's view: the table's lower edge must not
        // pass the line where the tab bar begins.
        EXPECT_LE(table->frame().maxY(), list->view()->bounds().height() - ui::TabBar::height) << "ends above the tab bar";
        EXPECT_GT(table->contentInset().bottom, 0.0) << "its last row scrolls clear of the button";
        app.tab(static_cast<size_t>(index))->popViewController(false);
        app.shell.clock.runUntilIdle();
    }
}

// Wherever the button floats over a list (pushed on a tab, on the signed-in stack over the tabs),
// the list ends with room for it: scrolled to its end, its last row lies above the button.
TEST_F(TabbedRootTest, everyListTheButtonFloatsOverScrollsItsLastRowClearOfIt)
{
    app.installTabs();
    double height = ui::Window::mainScreenBounds().height();
    services::FloatingActionButtonConfiguration button;
    // Built upwards from the foot of the screen: the tab bar, then the margin, then the button
    // itself. What remains is the y of the button's top edge, taken from a default configuration
    // and not from the button on screen.
    double buttonTop = height - ui::TabBar::height - button.margin - button.size;
    // `foot` and `sceneRoom` go to the list's constructor. `overTheTabs` chooses the stack the
    // list is pushed on, and popped from again.
    struct Case {
        char const* where;
        double foot;
        bool overTheTabs;
        double sceneRoom = 0;
    };
    Case const cases[] = {
        { "down to the screen's foot, on a tab", height, false },
        { "down to the tab bar, on a tab", height - ui::TabBar::height, false },
        { "down to the screen's foot, over the tabs", height, true },
        { "down to the tab bar, its scene's room too little for the button", height - ui::TabBar::height, false, 10 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.where);
        // A fresh list for each case, so room added to an earlier table cannot help a later one.
        auto list = std::make_shared<ListWithoutRoom>(c.foot, c.sceneRoom);
        if (c.overTheTabs) {
            app.base()->pushViewController(list, false);
            app.shell.clock.runUntilIdle();
        } else
            app.push(0, list);
        // Checked first because the room is needed only where the button shows; with it hidden the
        // comparison below would prove nothing.
        ASSERT_EQ(app.fabAlpha(), 1.0);
        auto& table = *list->table;
        // A short list would end above the button without any room, so the case counts only if
        // there is something to scroll.
        ASSERT_GT(table.contentSize().height, table.bounds().height()) << "a list that scrolls";
        table.setContentOffset({ 0, table.maximumContentOffset().y });
        // Where the last row ends on screen: the table's top plus the content's height, less what
        // has been scrolled away. With a top of 100, 2000 points of content and an offset of 1400,
        // that is 700.
        double lastRowFoot = test::frameInWindow(table).minY() + table.contentSize().height - table.contentOffset().y;
        EXPECT_LE(lastRowFoot, buttonTop);
        if (c.overTheTabs)
            app.base()->popViewController(false);
        else
            app.tab(0)->popViewController(false);
        app.shell.clock.runUntilIdle();
    }
}

TEST_F(TabbedRootTest, resetHomeTabPopsTheSignedInStackAndOnlyASelectedHomeTab)
{
    app.installTabs();
    app.push(0, std::make_shared<ui::ViewController>());
    app.push(2, std::make_shared<ui::ViewController>());
    app.base()->pushViewController(std::make_shared<ui::ViewController>(), false);
    // Three stacks are now two deep: the home tab, tab 2 and the signed-in stack. With tab 2
    // selected, the reset may shorten just the last of them.
    app.tabs()->setSelectedIndex(2);
    app.shell.clock.runUntilIdle();

    app.tabs()->resetHomeTab();
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.base()->viewControllers().size(), 1u);
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 2u) << "the home tab is not selected: left as it is";
    EXPECT_EQ(app.tab(2)->viewControllers().size(), 2u);

    // The same call with home selected now pops the home tab's stack as well.
    app.tabs()->setSelectedIndex(0);
    app.tabs()->resetHomeTab();
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
}

TEST_F(TabbedRootTest, theButtonOpensTheChooserInAModalStackWithoutABar)
{
    app.installTabs();
    // The clock is not run after the tap, so the presented stack and the hidden button are
    // expected at once.
    ASSERT_TRUE(app.driver.tap(app.tabs()->fab.get()));
    auto* stack = dynamic_cast<ui::NavigationController*>(app.base()->presentedViewController());
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->isNavigationBarHidden());
    ASSERT_EQ(stack->viewControllers().size(), 1u);
    auto* chooser = dynamic_cast<SelectTransactionViewController*>(stack->viewControllers().front().get());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(app.fabAlpha(), 0.0) << "the chooser hides the button";
    EXPECT_EQ(chooser->dataSource->value().size(), 12u);

    ASSERT_TRUE(app.driver.tap("dismissButton"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.base()->presentedViewController(), nullptr);
    EXPECT_EQ(app.fabAlpha(), 1.0) << "the tabs reappear and show it";
}

// A sheet leaves its tab on screen and gives it no appearance: once it is closed, the button is
// back wherever the tab's screens show it, and only there.
TEST_F(TabbedRootTest, aSheetClosedOverATabLeavesTheButtonAsTheTabsScreensWantIt)
{
    app.installTabs();
    // Gives tab 3 a top screen that wants no button, the one tab where closing the sheet must
    // leave it hidden.
    app.push(3, std::make_shared<ui::ViewController>()); // a form on the profile tab
    for (int index : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(index);
        app.tabs()->setSelectedIndex(index);
        app.shell.clock.runUntilIdle();
        auto sheet = std::make_shared<ButtonHidingSheet>();
        app.tab(static_cast<size_t>(index))->topViewController()->present(sheet, true);
        app.shell.clock.runUntilIdle();
        // Without this check the later 1.0 could mean that the sheet had not hidden the button at
        // all.
        ASSERT_EQ(app.fabAlpha(), 0.0);
        sheet->dismiss(true);
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.fabAlpha(), index == 3 ? 0.0 : 1.0);
    }

    // The history's own filter sheet, closed and done.
    app.tabs()->setSelectedIndex(2);
    app.shell.clock.runUntilIdle();
    // Both ways out of the filter sheet have to restore the button, whether or not the filter is
    // handed back.
    for (char const* button : { "closeButton", "doneButton" }) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(app.driver.tap("filterButton"));
        app.shell.clock.runUntilIdle();
        ASSERT_NE(app.driver.visible<TransactionFilterViewController>(), nullptr);
        ASSERT_EQ(app.fabAlpha(), 0.0);
        ASSERT_TRUE(app.driver.tap(button));
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.base()->presentedViewController(), nullptr);
        EXPECT_EQ(app.fabAlpha(), 1.0);
    }
}

// A tab chosen in code (an exit of a flow, the dashboard's status tiles) shows the button as that
// tab's screens want it, as a tap on its item does.
TEST_F(TabbedRootTest, aTabChosenInCodeShowsTheButtonAsItsScreensWantIt)
{
    app.installTabs();
    app.push(1, std::make_shared<ui::ViewController>()); // a form on the dashboard tab
    ASSERT_EQ(app.fabAlpha(), 1.0);

    // No clock run follows these selections: the button must match the new tab by the time the
    // call returns.
    app.tabs()->setSelectedIndex(1);
    EXPECT_EQ(app.fabAlpha(), 0.0);
    app.tabs()->setSelectedIndex(2);
    EXPECT_EQ(app.fabAlpha(), 1.0);
    // Through a reference to the base class, as a caller that knows no more than
    // ui::TabBarController would choose a tab. The button must follow that route too, by
    // controller and by index.
    ui::TabBarController& asTheDashboardSeesIt = *app.tabs();
    asTheDashboardSeesIt.setSelectedViewController(app.tab(1));
    EXPECT_EQ(app.fabAlpha(), 0.0);
    asTheDashboardSeesIt.setSelectedIndex(0);
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

TEST_F(TabbedRootTest, theRootScreensMenuButtonsOpenTheSideMenu)
{
    app.installTabs();
    for (int index : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(index);
        app.tabs()->setSelectedIndex(index);
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(app.driver.tap("menuButton"));
        EXPECT_TRUE(app.drawer()->isLeftMenuOpen());
        // The menu is closed and settled before the next round, whose menu button lies on another
        // tab's root screen.
        app.drawer()->closeLeftMenu();
        app.shell.clock.runUntilIdle();
    }
}

}

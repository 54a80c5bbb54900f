// The home tab: the greeting from the profile held when it was built, the six tiles and the
// notifications button, and the floating button on the way back.
#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Modules/Home/View/HomeViewController.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/services/ProgressHUD.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;

namespace {

// Runs the home tab inside a signed-in app shell: the tests install the tabs, tap controls by name
// and look at the first tab's navigation stack. The greeting is taken from a shared profile
// manager when the tabs are built, so a profile has to be set before installTabs() to appear in
// it. home() looks the screen up anew on each call, because installing the tabs again replaces it.
class HomeViewControllerTest : public ::testing::Test {
protected:
    HomeViewController* home() const
    {
        // The front of the stack is its root, so home is found even with another screen pushed
        // above it. The result is null without a first tab or if its root is of another type.
        auto* tab = app.tab(0);
        return tab ? dynamic_cast<HomeViewController*>(tab->viewControllers().front().get()) : nullptr;
    }

    test::SignedInShell app;
};

// The odd casing is deliberate: the greeting must turn asha VERMA into Asha Verma.
InvestorProfileModel asha()
{
    InvestorProfileModel profile;
    profile.firstName = "asha";
    profile.lastName = "VERMA";
    return profile;
}

TEST_F(HomeViewControllerTest, greetsByTheProfileHeldWhenTheTabsWereBuilt)
{
    app.installTabs();
    ASSERT_NE(home(), nullptr);
    EXPECT_FALSE(home()->nameLabel->attributedText()) << "no profile held: no greeting";

    ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(asha());
    app.installTabs();
    auto greeting = home()->nameLabel->attributedText();
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->string(), "Welcome Asha Verma ");
    // Compares the attributes as well, which the plain text above leaves out.
    EXPECT_EQ(*greeting, ProfileSharedManager::shared().profileInvestorViewModel->attributtedName());

    auto other = asha();
    other.firstName = "Meera";
    ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(other);
    // Pushing a blank screen and popping it makes home reappear without rebuilding the tabs, so
    // the changed profile must not show.
    app.push(0, std::make_shared<ui::ViewController>());
    app.tab(0)->popViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(home()->nameLabel->attributedText()->string(), "Welcome Asha Verma ") << "not refreshed on reappearing";
}

TEST_F(HomeViewControllerTest, eachTileOpensItsScreenOnTheHomeTab)
{
    struct Case {
        char const* tile;
        std::function<bool(ui::ViewController*)> opened;
    };
    // Takes a typed null pointer only to carry the screen's class into the cast; the pointer
    // itself is never read.
    auto is = [](auto* typed) { return [](ui::ViewController* top) { return dynamic_cast<decltype(typed)>(top) != nullptr; }; };
    Case const cases[] = {
        { "Holdings", is(static_cast<PortfoliosListViewController*>(nullptr)) },
        { "My Folios", is(static_cast<MyFolioViewController*>(nullptr)) },
        { "Systematic Corner", is(static_cast<SCTransactionTypeListViewController*>(nullptr)) },
        { "Statements", is(static_cast<StatementTypeListViewController*>(nullptr)) },
        { "Favourites", is(static_cast<FavouritesListViewController*>(nullptr)) },
        { "Saved Items", is(static_cast<SavedItemsListViewController*>(nullptr)) },
        { "notificationsButton", is(static_cast<NotificationsViewController*>(nullptr)) },
    };
    // Installed once for all cases, so each pass has to return to the root or the next stack size
    // would be wrong.
    app.installTabs();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.tile);
        ASSERT_TRUE(app.driver.tap(c.tile));
        ASSERT_EQ(app.tab(0)->viewControllers().size(), 2u);
        EXPECT_TRUE(c.opened(app.tab(0)->topViewController()));
        // A screen that loads covers itself with the progress overlay until its request ends.
        ASSERT_TRUE(app.shell.runUntil([] { return !services::ProgressHUD::isVisible(); }));
        ASSERT_TRUE(app.driver.tap("backButton"));
        app.shell.clock.runUntilIdle();
        EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
    }

    ui::View stray;
    stray.tag = 6;
    // No tile carries this tag, so the handler is called directly.
    home()->homeWidgetTapped(stray);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u) << "a tag past the six tiles opens nothing";
}

TEST_F(HomeViewControllerTest, comingBackHomeShowsTheFloatingButton)
{
    app.installTabs();
    ASSERT_TRUE(app.driver.tap("Holdings"));
    // Hidden by hand first, so full opacity at the end can only come from returning home.
    app.shell.delegate->hideFabIcon();
    app.tab(0)->popToRootViewController(false);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.fabAlpha(), 1.0);
}

}

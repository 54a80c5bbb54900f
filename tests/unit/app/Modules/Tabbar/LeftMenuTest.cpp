// The side menu: its rows for the stored state, the screens its rows open on the current stack,
// the share sheet and the logout confirmation.
#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LeftMenu/View/FAQsViewController.h"
#include "app/Modules/LeftMenu/View/LearnViewController.h"
#include "app/Modules/LeftMenu/View/RUDViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuTableViewCell.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Tabbar/ViewModel/LeftMenuViewModel.h"
#include "platform/services/FootBar.h"
#include "platform/services/Toast.h"
#include "platform/store/Bundle.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;

namespace {

// Titles stand in display order, and the tests compare whole vectors, so a row that moves fails as
// surely as one that is missing. The signed-in list is this one with two rows in front and Logout
// at the end, which puts "About Us" at index 3 there and at 1 here.
std::vector<std::string> const signedOutTitles = { "Learn", "About Us", "Help & Support", "FAQs", "Share App" };
std::vector<std::string> const signedInTitles
    = { "RUD Details", "Statement", "Learn", "About Us", "Help & Support", "FAQs", "Share App", "Logout" };

class LeftMenuTest : public ::testing::Test {
protected:
    // The app member is already built when this body runs, so the names are registered after the
    // shell exists but before a test installs the tabs.
    LeftMenuTest()
    {
        for (char const* name : { "icNavDividend", "icNavDividendPressed", "icAccStatement", "icAccStatementPressed", "ic_knowledge",
                 "icAbout", "icAboutPressed", "icHelp", "icHelpPressed", "icFaq", "icFaqPressed", "icShare", "icSharePressed",
                 "icLogout" })
            ui::Image::registerAsset(name);
    }
    // The asset registry is reached through static calls and outlives the fixture, so it is
    // emptied here to keep names from leaking into the next test.
    ~LeftMenuTest() override { ui::Image::clearAssets(); }

    // Null while there is no drawer or its left side holds another controller. The helpers below
    // dereference the result unchecked, so a root must be installed before they are called.
    LeftMenuViewController* menu() const
    {
        return app.drawer() ? dynamic_cast<LeftMenuViewController*>(app.drawer()->leftViewController()) : nullptr;
    }

    // Needs an existing drawer. Running the clock until idle lets the work that opening schedules
    // finish before a test reads cells or taps.
    void openMenu()
    {
        app.drawer()->openLeftMenu();
        app.shell.clock.runUntilIdle();
    }

    /// Opens the menu and taps the row with that title.
    bool choose(std::string const& title)
    {
        // The menu is opened here even if the test has already opened it, so callers need not
        // track its state.
        openMenu();
        auto const& rows = menu()->dataSource;
        for (size_t row = 0; row < rows.size(); ++row) {
            // The index in dataSource doubles as the table row in section 0, so this relies on the
            // table showing one section in dataSource order. The result is whatever the driver
            // reports for the tap; an unknown title gives false below without any tap.
            if (rows[row].title() == title)
                return app.driver.selectRow(menu()->tableView, ui::IndexPath(static_cast<int>(row), 0));
        }
        return false;
    }

    // Reads the labels of the cells on screen rather than dataSource, so it checks what is drawn.
    // Cells of another class are skipped, a label without text counts as an empty title, and a row
    // scrolled out of sight would be absent.
    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> titles;
        for (auto* cell : menu()->tableView->visibleCells()) {
            if (auto* row = dynamic_cast<LeftMenuTableViewCell*>(cell))
                titles.push_back(row->titleLable->text().value_or(""));
        }
        return titles;
    }

    std::string iconOfRow(size_t row) const
    {
        // A missing cell or image yields an empty name, so the comparison fails with a readable
        // message instead of dereferencing null.
        auto* cell = dynamic_cast<LeftMenuTableViewCell*>(menu()->tableView->cellForRow(ui::IndexPath(static_cast<int>(row), 0)));
        return cell && cell->iconImageView->image() ? cell->iconImageView->image()->name() : "";
    }

    test::SignedInShell app;
};

TEST_F(LeftMenuTest, theRowsAreDecidedByTheStoredStateWhenTheMenuIsBuilt)
{
    struct Case {
        char const* state;
        std::vector<std::string> const& titles;
    };
    // Only "sessionActive" earns the longer list. "loggedIn" still gets the signed-out rows, and
    // so does an empty state.
    Case const cases[] = {
        { "sessionActive", signedInTitles },
        { "loggedOut", signedOutTitles },
        { "loggedIn", signedOutTitles },
        { "initialState", signedOutTitles },
        { "", signedOutTitles },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.state);
        // The state has to be stored before the view model below is created, and each case takes a
        // new one, so no rows carry over from the case before.
        ZORVUserDefault::saveAppState(c.state);
        std::vector<std::string> titles;
        for (auto const& row : LeftMenuViewModel().leftMenuDataArray()) {
            titles.push_back(std::string(row.title()));
            EXPECT_EQ(row.isSelected, false);
        }
        EXPECT_EQ(titles, c.titles);
    }

    // On screen: the signed-in menu lists eight rows, and keeps them whatever is stored later.
    ZORVUserDefault::saveAppState("sessionActive");
    app.installTabs();
    openMenu();
    EXPECT_EQ(shownTitles(), signedInTitles);
    // The state changes while the menu is open. Closing and reopening brings back the same
    // controller with the rows it was built with, so Logout is still listed.
    ZORVUserDefault::saveAppState("loggedOut");
    app.drawer()->closeLeftMenu();
    openMenu();
    EXPECT_EQ(shownTitles(), signedInTitles);
}

TEST_F(LeftMenuTest, aSignedOutMenuListsFiveRowsAndPushesOnTheSignedOutStack)
{
    // Stored before the root is set, because the menu built with that root takes its rows from
    // this value.
    ZORVUserDefault::saveAppState("loggedOut");
    app.shell.delegate->setRootViewController(AppState::loggedOut);
    app.shell.clock.advance(1);
    openMenu();
    EXPECT_EQ(shownTitles(), signedOutTitles);

    ASSERT_TRUE(choose("Learn"));
    // Signed out, the page goes onto the delegate's own navController, not the stack that
    // app.base() gives the signed-in tests. Two controllers mean the root plus the one page.
    auto& stack = *app.shell.delegate->navController;
    ASSERT_EQ(stack.viewControllers().size(), 2u);
    EXPECT_NE(dynamic_cast<LearnViewController*>(stack.topViewController()), nullptr);
    EXPECT_FALSE(app.drawer()->isLeftMenuOpen());
}

TEST_F(LeftMenuTest, eachRowOpensItsScreenAboveTheTabsAndClosesTheMenu)
{
    auto site = groupWebSiteAddress();
    struct Case {
        char const* title;
        std::function<void(ui::ViewController*)> check;
    };
    // Builds a check for a web page row. The returned lambda captures by value, since the
    // arguments are gone by the time it runs; an absent url means the page must have no urlString
    // at all, as for "FAQs".
    auto page = [](std::string header, bool hidesBottom, std::optional<std::string> url) {
        return [=](ui::ViewController* top) {
            auto* faqs = dynamic_cast<FAQsViewController*>(top);
            ASSERT_NE(faqs, nullptr);
            EXPECT_EQ(faqs->headerTitle, header);
            EXPECT_EQ(faqs->isHideBottomView, hidesBottom);
            EXPECT_EQ(faqs->urlString, url);
        };
    };
    Case const cases[] = {
        { "RUD Details", [](ui::ViewController* top) { EXPECT_NE(dynamic_cast<RUDViewController*>(top), nullptr); } },
        { "Statement", [](ui::ViewController* top) { EXPECT_NE(dynamic_cast<StatementTypeListViewController*>(top), nullptr); } },
        { "Learn", [](ui::ViewController* top) { EXPECT_NE(dynamic_cast<LearnViewController*>(top), nullptr); } },
        { "About Us", page("About Us", true, site + "/about-us/corporate/overview") },
        { "Help & Support", page("Help & Support", false, site + "/contact-us/get-in-touch") },
        { "FAQs", page("FAQs", true, std::nullopt) },
    };
    app.installTabs();
    // The unclaimed-amounts entry asks for the folios at once; none come.
    app.shell.handler = [](net::FakeTransport::Recorded const&) { return net::FakeReply::json(R"({"status":true,"message":"OK","data":{}})"); };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.title);
        // Back to the root before each row, so that a stack of two proves this row pushed exactly
        // one screen.
        app.base()->popToRootViewController(false);
        app.shell.clock.runUntilIdle();
        ASSERT_TRUE(choose(c.title));
        EXPECT_FALSE(app.drawer()->isLeftMenuOpen());
        ASSERT_EQ(app.base()->viewControllers().size(), 2u);
        c.check(app.base()->topViewController());
    }
}

TEST_F(LeftMenuTest, theChosenRowShowsItsSelectedIconAndTheOthersTheirPlainOne)
{
    app.installTabs();
    ASSERT_TRUE(choose("About Us"));
    openMenu();
    // The icon names do not follow one pattern: "About Us" shows "icAbout" when chosen and
    // "icAboutPressed" otherwise, while "RUD Details" uses its Pressed icon when chosen.
    EXPECT_EQ(iconOfRow(3), "icAbout");
    EXPECT_EQ(iconOfRow(0), "icNavDividend");
    EXPECT_EQ(iconOfRow(1), "icAccStatementPressed") << "the statement row's plain icon is the pressed one";

    app.base()->popToRootViewController(false);
    ASSERT_TRUE(choose("RUD Details"));
    openMenu();
    EXPECT_EQ(iconOfRow(0), "icNavDividendPressed");
    // Choosing another row takes the selection away from "About Us", so row 3 falls back to its
    // unselected icon.
    EXPECT_EQ(iconOfRow(3), "icAboutPressed");
}

TEST_F(LeftMenuTest, aboutUsTwicePushesTwoPages)
{
    app.installTabs();
    ASSERT_TRUE(choose("About Us"));
    // Calls the handler directly, without reopening the menu or going back first. The stack then
    // holds the root and two equal pages, as nothing filters out a repeat.
    menu()->menuOptionSelected(LeftMenuItem::aboutUs);
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(app.base()->viewControllers().size(), 3u);
}

TEST_F(LeftMenuTest, shareAppOffersTheStorePageWithoutAirDropOrReadingList)
{
    app.installTabs();
    ASSERT_TRUE(choose("Share App"));
    EXPECT_FALSE(app.drawer()->isLeftMenuOpen());
    // The sheet is presented by the drawer, not pushed on the tab stack, which is why the stack
    // below still holds one controller.
    auto* sheet = dynamic_cast<ui::ActivityViewController*>(app.drawer()->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    EXPECT_EQ(sheet->activityItems()[0].kind, ui::ActivityItem::Kind::Text);
    EXPECT_EQ(sheet->activityItems()[0].value, "Check out the app");
    EXPECT_EQ(sheet->activityItems()[1].kind, ui::ActivityItem::Kind::URL);
    EXPECT_EQ(sheet->activityItems()[1].value, appStorePageAddress());
    // Vectors are compared element by element, so the order of the excluded types counts too.
    EXPECT_EQ(sheet->excludedActivityTypes, (std::vector { ui::ActivityType::AirDrop, ui::ActivityType::AddToReadingList }));
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView, menu()->view());
    EXPECT_EQ(app.base()->viewControllers().size(), 1u) << "nothing pushed";
}

TEST_F(LeftMenuTest, aStoreAddressThatIsNoAddressSharesNothing)
{
    auto& bundle = store::Bundle::main();
    // The main bundle is shared by the tests in this process, so the old value is kept and written
    // back at the end. The checks in between are EXPECT, not ASSERT, because an early return would
    // skip that restore.
    auto previous = bundle.string("AppStoreURL");
    bundle.setValue("not an address", "AppStoreURL");
    app.installTabs();
    EXPECT_TRUE(choose("Share App"));
    EXPECT_EQ(app.drawer()->presentedViewController(), nullptr);
    EXPECT_FALSE(app.drawer()->isLeftMenuOpen()) << "the menu still closes";
    bundle.setValue(previous ? Dict(*previous) : Dict(), "AppStoreURL");
}

TEST_F(LeftMenuTest, logoutAsksAndClosesTheMenuAtOnceAndNoKeepsTheInvestorIn)
{
    app.installTabs();
    ASSERT_TRUE(choose("Logout"));
    EXPECT_FALSE(app.drawer()->isLeftMenuOpen());
    ASSERT_NE(app.driver.alert(), nullptr);
    EXPECT_EQ(app.driver.alert()->message(), "Are you sure you want to logout?");
    ASSERT_TRUE(app.driver.tapAlertAction("NO"));
    // The test stores no state itself, so this is the value the shell began with; together with
    // the empty request list it shows that "NO" neither signs out nor contacts the server.
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    EXPECT_TRUE(app.shell.requests().empty());
    // Logout is the last row, and it stays marked as selected even though the investor declined.
    EXPECT_EQ(menu()->dataSource.back().leftMenuItem, LeftMenuItem::logout);
    EXPECT_EQ(menu()->dataSource.back().isSelected, true);
}

// Runs the fixture above once for each phone size, with its helpers and app member inherited
// unchanged.
class LeftMenuOnEachPhone : public test::OnEachPhone<LeftMenuTest> { };

// Copy says "Copied" where a toast stands, over the landing screen and over home: whole on the
// screen, out of its upper third, 16 points clear of every bar and of the actions stacked at the
// foot (and of the floating button across its width), and no higher than that asks; it goes by
// itself.
TEST_P(LeftMenuOnEachPhone, theCopiedNoticeStandsWhereAToastStands)
{
    auto& window = *app.window;
    double const width = window.bounds().width();
    double const height = window.bounds().height();
    // Both states run in one test on the same app, signed out first, so the second pass replaces
    // the root that the first one left.
    for (bool signedIn : { false, true }) {
        SCOPED_TRACE(signedIn ? "over home" : "over the landing screen");
        if (signedIn) {
            ZORVUserDefault::saveAppState("sessionActive");
            app.installTabs();
        } else {
            ZORVUserDefault::saveAppState("loggedOut");
            app.shell.delegate->setRootViewController(AppState::loggedOut);
        }
        app.shell.clock.advance(1);
        ASSERT_TRUE(choose("Share App"));
        // The screen's own toasts (a failed read with no server here) go first: the notice stands alone.
        for (auto* overlay : window.overlays()) {
            if (dynamic_cast<services::Toast*>(overlay))
                overlay->removeFromSuperview();
        }
        ASSERT_TRUE(app.driver.tap("Copy"));
        ASSERT_EQ(app.drawer()->presentedViewController(), nullptr) << "the sheet has gone";
        auto* notice = app.driver.find("copiedNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(app.driver.isTextShown("Copied"));
        app.shell.clock.advance(0.2);

        auto box = test::frameInWindow(*notice);
        // The foot block is asked for with the notice's own height and the 16 point gap, so the
        // bars and actions it returns are those that matter to a box of this size.
        auto block = services::footBlockOf(window, box.height(), 16);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), width);
        EXPECT_GE(box.minY(), height / 3) << "out of the screen's upper third";
        // Y grows downwards, so top starts at the home strip and each obstacle below can only pull
        // it up to a smaller value. It ends as the line the notice must clear.
        double top = height - services::homeStrip;
        // True when a part overlaps the notice horizontally once the notice is widened by beside
        // on both sides. With a notice from 100 to 200 and beside 16, a part ending at 90 counts,
        // but one ending at 84 does not.
        auto inSpan = [&](ui::Rect part, double beside) { return part.maxX() > box.minX() - beside && part.minX() < box.maxX() + beside; };
        for (auto const& bar : block.bars) {
            if (inSpan(bar.box, 0))
                top = std::min(top, bar.box.minY());
        }
        for (auto const& action : block.actions) {
            // Checked for every action, in span or not, since overlap is wrong wherever it
            // happens; only those in span go on to move top.
            EXPECT_FALSE(action.box.intersects(box)) << "over " << action.view->name;
            if (inSpan(action.box, 16))
                top = std::min(top, action.box.minY());
        }
        // The view is null when there is no floating button, and its box must not count then.
        bool lifted = block.floatingButton.view && inSpan(block.floatingButton.box, 16);
        if (lifted)
            top = std::min(top, block.floatingButton.box.minY());
        // Together these two bounds leave a band 24 points deep. With top at 700 the notice's
        // lower edge must lie between 660 and 684; the tiny term only absorbs rounding.
        EXPECT_LE(box.maxY(), top - 16 + 1e-9) << "clear of what stands at the foot";
        EXPECT_GE(box.maxY(), top - 16 - 24) << "yet near it";
        // Without this, an empty list of bars would let the loop above pass with nothing compared.
        if (signedIn) {
            EXPECT_FALSE(block.bars.empty()) << "home's tab bar";
        }

        // The clock has already moved 0.2 since the tap, so a full duration more carries it past
        // the moment the notice should leave.
        app.shell.clock.advance(ui::ActivityViewController::copiedNoticeDuration);
        EXPECT_FALSE(app.driver.isTextShown("Copied"));
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LeftMenuOnEachPhone, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

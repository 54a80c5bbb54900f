// A failed read on a list screen, read again and failing again, on both phones: one band, in
// the list's own room (at its top, under what the page shows above the list), below the rows
// that did load and clear of their controls, with its Retry in reach.
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/ListEmptyStates.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace plenwick;

namespace {

// The failure arrives as a well-formed reply whose status is false, so the screens have to read
// the body to learn that the read failed.
constexpr char const* bandFailedRead = R"({"status":false,"message":"Server busy","data":null})";
// Drafts enough to reach past the band's place on both phones.
constexpr char const* bandFourDrafts = R"({"status":true,"message":"OK","data":{"folioDTOs":[
    {"folioId":"F5","investorName":"Mira Das","taxStatusDescription":"Individual","holdingStatus":"Single","lastModified":"03-Dec-2026"},
    {"folioId":"F6","investorName":"Kiran Pal","taxStatusDescription":"Individual","holdingStatus":"Single","lastModified":"04-Dec-2026"},
    {"folioId":"F7","investorName":"Ravi Kumar","taxStatusDescription":"Individual","holdingStatus":"Single","lastModified":"05-Dec-2026"},
    {"folioId":"F8","investorName":"Asha Rao","taxStatusDescription":"Individual","holdingStatus":"Single","lastModified":"06-Dec-2026"}]}})";

// One entry of the table that drives the test. The screens share no class but the view controller,
// so whatever differs between them is held as a function taking that base.
struct FailingListScreen {
    char const* name;
    // A function and not a finished screen: the table is shared by the runs for all phone sizes,
    // and each run needs a new screen.
    std::function<std::shared_ptr<ui::ViewController>()> make;
    /// What of the screen's reads fails (a part of its address); the rest is answered.
    char const* failing;
    std::function<ui::TableView*(ui::ViewController&)> list;
    /// The screen reads again, as a person makes it.
    std::function<void(ui::ViewController&, ui::testing::Driver&)> readAgain;
    /// Rows that loaded beside the failed read (fewer show where they fill the list).
    int rowsShown = 0;
};

// Turns a typed description of a screen into a table entry. The callers work with Screen itself,
// and the lambdas below cast the base controller back to it; a controller of another class would
// make the dynamic_cast to a reference throw std::bad_cast.
template<class Screen>
FailingListScreen failingListScreen(char const* name, AppStoryboard board, char const* failing, ui::Outlet<ui::TableView> Screen::* list,
    std::function<void(Screen&, ui::testing::Driver&)> readAgain, int rowsShown = 0)
{
    // The lambdas capture by value because they outlive this call: they are kept in a table that
    // lasts as long as the program.
    return { name, [board] { return std::static_pointer_cast<ui::ViewController>(instantiate<Screen>(board)); }, failing,
        [list](ui::ViewController& screen) { return (dynamic_cast<Screen&>(screen).*list).get(); },
        [readAgain](ui::ViewController& screen, ui::testing::Driver& driver) { readAgain(dynamic_cast<Screen&>(screen), driver); }, rowsShown };
}

// Screen is spelled out in each entry because the compiler can't deduce it from a lambda passed
// for a std::function. Four screens read again through their retry action, and the rollover screen
// through a tap on its request button. Only the saved items expect rows, and their 4 must match
// the number of drafts in bandFourDrafts.
std::vector<FailingListScreen> const failingListScreens {
    failingListScreen<MyFolioViewController>("folios", AppStoryboard::myFolio, "/folio/list", &MyFolioViewController::folioListTableView,
        [](auto& screen, auto&) { screen.retryActionTapped(); }),
    failingListScreen<NotificationsViewController>("notifications", AppStoryboard::notifications, "/notification/latest",
        &NotificationsViewController::notificationsTableView, [](auto& screen, auto&) { screen.retryActionTapped(); }),
    failingListScreen<RolloverViewController>("rollover schemes", AppStoryboard::rollover, "/rollover/applicable", &RolloverViewController::tableView,
        [](auto& screen, auto& driver) { driver.tap(screen.requestButton.get()); }),
    failingListScreen<PortfoliosListViewController>("all holdings", AppStoryboard::portfolio, "/folio/portfolio", &PortfoliosListViewController::tableView,
        [](auto& screen, auto&) { screen.retryActionTapped(); }),
    failingListScreen<SavedItemsListViewController>("saved items", AppStoryboard::savedItems, "/transaction/saved", &SavedItemsListViewController::tableView,
        [](auto& screen, auto&) { screen.retryActionTapped(); }, 4),
};

// Searches depth first, starting with the view itself, and returns the first match. Null means the
// name is nowhere below, which the test takes as a cell without that button.
ui::View* namedInCell(ui::View& view, std::string const& name)
{
    if (view.name == name)
        return &view;
    for (auto const& child : view.subviews())
        if (auto* found = namedInCell(*child, name))
            return found;
    return nullptr;
}

class OneErrorBandOnAPhone : public ::testing::TestWithParam<ui::Size> {
protected:
    // The phone is built before the shell and destroyed after it, so the shell lives wholly within
    // one phone's setting.
    test::PhoneScreen phone { GetParam() };
    test::SignedInShell app;

    void settle() { test::settleReplies(app); }
};

TEST_P(OneErrorBandOnAPhone, aListScreensFailedReadsLayOneBandInTheListsRoomBelowItsLoadedRows)
{
    // Done once: all the screens take turns on the first tab, each pushed from its root and popped
    // at the end of its round.
    app.installTabs();
    for (auto const& each : failingListScreens) {
        SCOPED_TRACE(each.name);
        std::string failing = each.failing;
        // Installed before the screen is made, so its very first read already meets it. The
        // address is tested for the failing part first; the drafts go to the unsaved folios alone,
        // and any other request succeeds with empty data. The handler keeps its own copy of the
        // string, since it stays installed after this round's variable is gone.
        app.shell.handler = [failing](net::FakeTransport::Recorded const& request) {
            if (request.url.find(failing) != std::string::npos)
                return net::FakeReply::json(bandFailedRead);
            return net::FakeReply::json(request.url.find("/folio/unsaved") != std::string::npos ? bandFourDrafts : R"({"status":true,"message":"OK","data":{}})");
        };
        auto screen = each.make();
        ASSERT_NE(screen, nullptr);
        app.push(0, screen);
        // Lets the first failure play out fully, so that the read below is a second failure with a
        // band already up.
        settle();
        each.readAgain(*screen, app.driver);
        settle();

        auto errors = test::subviewsAnywhere<ErrorView>(*screen->view());
        ASSERT_EQ(errors.size(), 1u) << "the second failure replaces the first band";
        auto* error = errors.front();
        // Band and list may sit under different parents, so both are taken in window coordinates
        // before they are compared.
        auto band = test::frameInWindow(*error);
        auto* list = each.list(*screen);
        ASSERT_NE(list, nullptr);
        auto room = test::frameInWindow(*list);
        EXPECT_EQ(band.height(), 210);
        EXPECT_TRUE(app.driver.isReachable(error->retryBtn.get()));
        EXPECT_GE(band.minY(), room.minY() - 0.5) << "in the list's room, not over what the page shows above it";
        auto cells = list->visibleCells();
        // Rows must be there exactly when the entry expects them. How many is settled further
        // down, by looking for the last one.
        ASSERT_EQ(cells.empty(), each.rowsShown == 0);
        if (cells.empty()) {
            EXPECT_LE(band.minY(), room.minY() + 8) << "at the top of the list's room";
        } else {
            // A list at rest at its top has an offset of minus its top inset: with an inset of 10
            // that is -10, and anything greater means that content has slid up.
            EXPECT_LE(list->contentOffset().y, -list->contentInset().top + 0.5) << "the list shows its top: nothing of it under the header";
            auto* first = list->cellForRow({ 0, 0 });
            ASSERT_NE(first, nullptr);
            EXPECT_LE(test::frameInWindow(*first).maxY(), room.maxY()) << "the first row shows whole";
        }
        // Rows that fill the list (the drafts) show whole, the band under the last of them.
        for (auto* cell : cells) {
            auto row = test::frameInWindow(*cell);
            EXPECT_LE(row.maxY(), band.minY()) << "below the rows that loaded";
            EXPECT_GT(row.maxY(), room.minY()) << "the row is in sight";
            for (auto* name : { "editButton", "deleteButton" }) {
                // A cell without one of these buttons is passed over; one that has it must leave
                // it free to tap, with neither the band nor anything else over it.
                if (auto* button = namedInCell(*cell, name)) {
                    EXPECT_TRUE(app.driver.isReachable(button)) << name;
                }
            }
        }
        // Scrolled to its end, the list shows the whole band above the floating button.
        if (!cells.empty()) {
            app.driver.scroll(list, list->maximumContentOffset());
            settle();
            // Measured again because scrolling may have moved the band. The list's room stays as
            // it was: scrolling moves the content, not the list's own frame.
            band = test::frameInWindow(*error);
            services::FloatingActionButtonConfiguration button;
            // Counted up from the bottom of the screen: the tab bar, then the button's margin,
            // then its size, the last two from a default configuration.
            double buttonTop = GetParam().height - ui::TabBar::height - button.margin - button.size;
            EXPECT_TRUE(band.minY() >= room.minY() && band.maxY() <= std::min(room.maxY(), buttonTop)) << "the band in sight at the list's end";
            // Rows count from 0, so with 4 rows the last is row 3. Finding it also shows that the
            // list holds at least as many rows as expected.
            auto* last = list->cellForRow({ each.rowsShown - 1, 0 });
            ASSERT_NE(last, nullptr) << "the last row in sight";
            EXPECT_LE(test::frameInWindow(*last).maxY(), band.minY()) << "the last row above the band";
        }
        // Without animation, so the next screen is pushed from the root. Settling then finishes
        // what is pending before the next round replaces the reply handler.
        app.tab(0)->popToRootViewController(false);
        settle();
    }
}

// Runs the whole table once for each phone size. The size is the test's parameter, while the
// screens are told apart by the trace inside the loop.
INSTANTIATE_TEST_SUITE_P(Phones, OneErrorBandOnAPhone, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

// The folios mapped to an existing investor at the first sign-in: the request and its reading,
// and the screen's greeting, rows, Next and Logout.
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Modules/MappedFolios/DataController/MappedFoliosDataController.h"
#include "app/Modules/MappedFolios/View/FolioTableViewCell.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFoliosViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/rx/Subjects.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/Recorder.h"
#include "tests/support/ScriptedReplies.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <string>

using namespace plenwick;

namespace {

// Wraps the data in the envelope of a successful reply. Replies that report a failure are written
// out where they are needed.
net::FakeReply folioMapReply(Dict const& data)
{
    return net::FakeReply::json(Dict { { "status", true }, { "message", "Folios fetched." }, { "data", data } }.dump());
}

// The reading is checked without a screen or a request. It keeps two outcomes apart: an empty
// vector for a map with nothing in it, and nullopt when there is no map to read. The screen relies
// on this, showing its placeholder for the first and keeping its rows for the second.
TEST(MappedFoliosDataController, readsEachValueOfTheFolioMapInTheMapsOrder)
{
    using Folios = std::optional<std::vector<MappedFoliosModel>>;
    auto folio = [](std::optional<std::string> number) { return MappedFoliosModel { std::move(number) }; };
    struct Case {
        char const* why;
        Dict data;
        Folios folios;
    };
    // Dict goes through its keys in sorted order, so "b": "222" written before "a": "111" comes
    // out as 111, 222. A value that is not text still counts as a folio: 42 gives one entry
    // without a number, not an empty list.
    Case const cases[] = {
        { "two folios, whatever their keys", Dict { { "folioMap", { { "b", "222" }, { "a", "111" } } } },
            Folios { { folio("111"), folio("222") } } },
        { "a number is no folio number", Dict { { "folioMap", { { "x", 42 } } } }, Folios { { folio(std::nullopt) } } },
        { "an empty map", Dict { { "folioMap", Dict::object() } }, Folios { std::vector<MappedFoliosModel> {} } },
        { "a list is no map", Dict { { "folioMap", { "111" } } }, std::nullopt },
        { "no map", Dict::object(), std::nullopt },
        { "data that is no object", Dict::array(), std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(readMappedFolios(c.data), c.folios);
    }
}

// A test queues its replies, shows the screen, waits with answered() and runs the clock until idle
// before it reads rows or buttons. The replies must be queued first, because the screen sends its
// request as soon as it appears.
class MappedFoliosScreenTest : public ::testing::Test {
protected:
    MappedFoliosScreenTest()
    {
        // Replies are handed out in the order they were queued, whatever the address asked for. A
        // request beyond the script gets a failure, so an unexpected extra one shows up as an
        // error on the screen.
        app.shell.handler = [this](net::FakeTransport::Recorded const&) {
            if (replies.empty())
                return net::FakeReply::failure(net::Error::Kind::Other, "not scripted");
            auto reply = replies.front();
            replies.pop_front();
            return reply;
        };
    }

    // The returned pointer is borrowed: the stack member keeps the screen alive, and the next
    // show() replaces that stack, so the pointer must not be used after it.
    MappedFoliosViewController* show(std::optional<std::string> name)
    {
        auto mapped = instantiate<MappedFoliosViewController>(AppStoryboard::folio);
        // The name is given before the controller goes into the window, so that it is there when
        // the screen builds its greeting.
        mapped->investorName = std::move(name);
        stack = std::make_shared<ui::NavigationController>(mapped);
        stack->setNavigationBarHidden(true);
        // Becoming the root makes the screen appear, and appearing starts the request.
        app.window->setRootViewController(stack);
        app.shell.clock.runUntilIdle();
        return mapped.get();
    }

    // Both conditions are needed. A delayed reply leaves the queue when its request is made but
    // stays pending in the transport, so an empty queue alone would report an answer too early.
    // Callers still run the clock afterwards to let the result reach the views.
    bool answered() { return app.shell.runUntil([this] { return replies.empty() && !screenWaiting(); }); }
    bool screenWaiting() const
    {
        // The shell may hold several transports, and one pending request in any of them means the
        // wait goes on.
        for (auto const& transport : app.shell.transports) {
            if (transport->pendingCount() > 0)
                return true;
        }
        return false;
    }

    // Reads the numbers from the cells and not from the view model, so the table's own wiring is
    // tested too. A cell of another type shows up as "?", and a label without text as an empty
    // string.
    std::vector<std::string> rows(MappedFoliosViewController& screen) const
    {
        std::vector<std::string> shown;
        for (int row = 0; row < screen.tableView->numberOfRows(0); ++row) {
            auto* cell = dynamic_cast<FolioTableViewCell*>(screen.tableView->cellForRow(ui::IndexPath(row, 0)));
            shown.push_back(cell ? cell->folioLabel->text().value_or("") : "?");
        }
        return shown;
    }

    // Being active means both taking touches and having the active colour, so a button that only
    // looks ready does not pass.
    bool nextIsActive(MappedFoliosViewController& screen) const
    {
        return screen.nextButton->isUserInteractionEnabled()
            && screen.nextButton->titleColor(ui::ControlState::Normal) == MappedFoliosViewController::nextActiveColor;
    }

    test::SignedInShell app;
    std::deque<net::FakeReply> replies;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(MappedFoliosScreenTest, greetsByTheNameTheProfileFetchGave)
{
    struct Case {
        std::optional<std::string> name;
        char const* greeting;
    };
    // An empty name and a missing one differ: "" keeps the space before the exclamation mark and
    // gives "Hi !", while nullopt drops it and gives "Hi!".
    Case const cases[] = { { "Meera", "Hi Meera!" }, { "", "Hi !" }, { std::nullopt, "Hi!" } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.greeting);
        // Each pass shows a new screen, which asks for itself, so each needs a reply of its own.
        replies.push_back(folioMapReply({ { "folioMap", Dict::object() } }));
        auto* screen = show(c.name);
        EXPECT_EQ(screen->investorNameLabel->text(), c.greeting);
        EXPECT_TRUE(screen->prefersStatusBarHidden());
        // Waiting inside the loop keeps this pass's request from running on into the next pass and
        // taking its reply.
        ASSERT_TRUE(answered());
    }
}

TEST_F(MappedFoliosScreenTest, listsTheFoliosAndThenLetsTheInvestorIn)
{
    auto reply = folioMapReply({ { "folioMap", { { "f1", "4455667788" }, { "f2", "9988776655" } } } });
    // The delay keeps the request in flight, so the state of the buttons while waiting can be
    // looked at before the clock is advanced.
    reply.delay = 1;
    replies.push_back(reply);
    auto* screen = show("Meera");
    // Waits only until the request has been sent, not until it is answered.
    ASSERT_TRUE(app.shell.runUntil([this] { return !app.shell.requests().empty(); }));
    auto request = app.shell.requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "https://localhost:8443/api/v1/folio/getInvestorFolioMap");
    EXPECT_EQ(request.headers.value("Authorization"), "bearer TOKEN");
    EXPECT_FALSE(screen->logoutButton->isEnabled()) << "no logout while the list is on its way";
    EXPECT_FALSE(nextIsActive(*screen));
    // The driver's tap returns false when the button does not take touches, so a refused tap is
    // the expected result.
    EXPECT_FALSE(app.driver.tap("Next")) << "Next starts deaf to touches";

    app.shell.clock.advance(1);
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    EXPECT_TRUE(screen->logoutButton->isEnabled());
    EXPECT_TRUE(nextIsActive(*screen));
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "4455667788", "9988776655" }));

    ASSERT_TRUE(app.driver.tap("Next"));
    EXPECT_NE(app.tabs(), nullptr) << "the signed-in root replaced the start";
}

TEST_F(MappedFoliosScreenTest, aFailureToastsItsMessageAndLeavesNextInactive)
{
    // The request itself goes through; the failure is in the body's status field, and the body's
    // message is what the toast must show.
    replies.push_back(net::FakeReply::json(R"({"status":false,"message":"Folio service unavailable."})"));
    auto* screen = show("Meera");
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    auto toasts = app.driver.overlayTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Folio service unavailable."), toasts.end());
    EXPECT_FALSE(nextIsActive(*screen));
    EXPECT_TRUE(rows(*screen).empty());
    // With Next inactive, Logout is the way off this screen, so a failed request must not leave it
    // disabled.
    EXPECT_TRUE(screen->logoutButton->isEnabled()) << "enabled again once the request ended";

    // The tap does not log out by itself; it brings up a question first.
    ASSERT_TRUE(app.driver.tap("logoutButton"));
    ASSERT_NE(app.driver.alert(), nullptr);
    EXPECT_EQ(app.driver.alert()->message(), "Are you sure you want to logout?");
}

TEST_F(MappedFoliosScreenTest, eachAppearanceAsksAgainAndReplacesTheRows)
{
    replies.push_back(folioMapReply({ { "folioMap", { { "a", "111" } } } }));
    auto* screen = show("Meera");
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "111" }));

    replies.push_back(folioMapReply({ { "folioMap", { { "a", "222" }, { "b", "333" } } } }));
    // Covering the screen with an empty controller and popping that again makes the same screen
    // appear a second time, without animation. The reply is queued beforehand because the new
    // appearance asks at once.
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    stack->popViewController(false);
    app.shell.clock.runUntilIdle();
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "222", "333" }));

    // A successful reply whose data has no folioMap reads as nullopt, which is not the same as an
    // empty list.
    replies.push_back(folioMapReply({ { "other", 1 } }));
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    stack->popViewController(false);
    app.shell.clock.runUntilIdle();
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "222", "333" })) << "a reply without a map keeps the rows";
}

TEST_F(MappedFoliosScreenTest, anEmptyMapSaysNoFoliosUntilRowsCome)
{
    // Repeats the cover-and-pop step for one more reply. The first run of the clock lets the
    // appearance send its request, and the one after answered() lets the result reach the table.
    auto appear = [&](net::FakeReply reply) {
        replies.push_back(std::move(reply));
        stack->pushViewController(std::make_shared<ui::ViewController>(), false);
        stack->popViewController(false);
        app.shell.clock.runUntilIdle();
        EXPECT_TRUE(answered());
        app.shell.clock.runUntilIdle();
    };
    replies.push_back(folioMapReply({ { "folioMap", Dict::object() } }));
    auto* screen = show("Meera");
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(test::countSubviews<NoRecordView>(*screen), 1);
    EXPECT_TRUE(app.driver.isTextShown("No Folios found"));
    // An empty map is still a success, so Next opens as it does with rows; only a failed request
    // keeps it shut.
    EXPECT_TRUE(nextIsActive(*screen)) << "the investor still goes on";

    appear(folioMapReply({ { "folioMap", { { "a", "111" } } } }));
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "111" }));
    EXPECT_EQ(test::countSubviews<NoRecordView>(*screen), 0);
    // The row 111 from the step before is still shown, so neither the missing map nor the earlier
    // placeholder may bring the "No Folios found" text back.
    appear(folioMapReply({ { "other", 1 } }));
    EXPECT_EQ(test::countSubviews<NoRecordView>(*screen), 0) << "the rows kept say enough";
}

TEST_F(MappedFoliosScreenTest, theViewModelTurnsFoliosIntoRowsOnTheMainQueueOnce)
{
    // Only one reply is scripted although two recorders will subscribe. If each subscription sent
    // its own request, the second would get the fixture's failure and the comparison below would
    // not hold.
    replies.push_back(folioMapReply({ { "folioMap", { { "a", "111" }, { "b", 5 } } } }));
    // The view model is a temporary that is gone at the end of this statement, so the observable
    // it returns has to work without it.
    auto rowsReply = MappedFoliosViewModel().mappedFolios(std::make_shared<MappedFoliosDataController>());
    test::Recorder<MappedFolioRowsReply> first(rowsReply);
    test::Recorder<MappedFolioRowsReply> second(rowsReply);
    ASSERT_TRUE(app.shell.runUntil([&] { return first.completed() && second.completed(); }));
    ASSERT_EQ(first.values().size(), 1u);
    auto const& [success, message, rowsOf] = first.values().front();
    EXPECT_TRUE(success);
    ASSERT_TRUE(rowsOf);
    ASSERT_EQ(rowsOf->size(), 2u);
    EXPECT_EQ((*rowsOf)[0].folioNumber, "111");
    // The value 5 is not text, so the folio is read without a number, and the row turns the
    // missing number into an empty string. The row is kept, which is why the size above is 2.
    EXPECT_EQ((*rowsOf)[1].folioNumber, "") << "a folio without a number shows no text";
    EXPECT_EQ(second.values(), first.values());
    EXPECT_EQ(app.shell.requests().size(), 1u);
}

using MappedFoliosOnAPhoneTest = test::OnEachPhone<MappedFoliosScreenTest>;

// However many folios the investor holds, Next and Logout stand whole on the screen at its
// foot, the list runs between the subtitle and them and scrolls to its last folio, and no
// view reaches past the sides.
TEST_P(MappedFoliosOnAPhoneTest, theButtonsStayOnTheScreenBelowAListThatScrolls)
{
    auto const phone = GetParam();
    // Twenty folios are built, from 4455667701 to 4455667720. These numbers do not fit a 32-bit
    // int; the literal takes a wider type, so the addition does not overflow.
    Dict folios = Dict::object();
    // The rows follow the map's key order, which is the keys' sorted order: "f01" before "f10".
    for (int index = 1; index <= 20; ++index)
        folios[(index < 10 ? "f0" : "f") + std::to_string(index)] = std::to_string(4455667700 + index);
    replies.push_back(folioMapReply({ { "folioMap", folios } }));
    auto* screen = show("Meera");
    ASSERT_TRUE(answered());
    app.shell.clock.runUntilIdle();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 20);

    auto* subtitle = app.driver.find("subtitleLabel");
    ASSERT_NE(subtitle, nullptr);
    // The frames are turned into window coordinates, because the views may lie in different
    // superviews and their own frames could not be compared.
    auto list = test::frameInWindow(*screen->tableView);
    EXPECT_GE(list.minY(), test::frameInWindow(*subtitle).maxY()) << "the list below the subtitle";
    for (ui::Button* button : { screen->nextButton.get(), screen->logoutButton.get() }) {
        SCOPED_TRACE(button->name);
        auto frame = test::frameInWindow(*button);
        EXPECT_TRUE(app.driver.isShown(button));
        EXPECT_GE(frame.minY(), list.maxY()) << "the buttons below the list";
        EXPECT_LE(frame.maxY(), phone.height) << "on the screen";
        // The button must be at least as wide as its title in its own font, or the title would be
        // cut short.
        EXPECT_GE(frame.size.width, ui::textSize(button->currentTitle().value_or(""), button->titleLabel()->font()).width);
    }
    EXPECT_LT(test::frameInWindow(*screen->logoutButton).maxX(), test::frameInWindow(*screen->nextButton).minX());
    test::expectFitsAcross(*screen->view(), phone);

    auto* table = screen->tableView.get();
    // The offset at which the end of the content meets the end of the list; it is above zero only
    // when the rows do not all fit.
    double end = table->maximumContentOffset().y;
    ASSERT_GT(end, 0) << "twenty folios are more than the list shows at once";
    ASSERT_TRUE(app.driver.scroll(table, { 0, end }));
    app.driver.settle();
    // Rows count from zero, so row 19 is the twentieth folio, with the number 4455667700 + 20.
    auto* last = dynamic_cast<FolioTableViewCell*>(table->cellForRow(ui::IndexPath(19, 0)));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->folioLabel->text(), "4455667720");
    // Half a point of slack allows for rounding in the layout and the scroll offset.
    EXPECT_LE(test::frameInWindow(*last).maxY(), list.maxY() + 0.5) << "the last folio scrolled into the list";
    // Checked again because scrolling has brought other cells into view since the first check.
    test::expectFitsAcross(*screen->view(), phone);

    ASSERT_TRUE(app.driver.tap(screen->logoutButton));
    ASSERT_NE(app.driver.alert(), nullptr);
    // Answering NO must leave the investor on this screen; the tap on Next that follows works only
    // if it did.
    ASSERT_TRUE(app.driver.tapAlertAction("NO"));
    ASSERT_TRUE(app.driver.tap(screen->nextButton));
    EXPECT_NE(app.tabs(), nullptr) << "Next let the investor in";
}

// A parameterised test runs only once it is instantiated. This gives one run for each entry of
// phoneSizes, named by phoneName.
INSTANTIATE_TEST_SUITE_P(Phones, MappedFoliosOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

// Adds a new subject for each call and keeps it, so the test can answer any request by its index,
// in any order and whenever it likes.
class FakeFolioAPI final : public FolioAPI {
public:
    rx::Observable<MappedFoliosReply> mappedFolios() override
    {
        replies.emplace_back();
        return replies.back().asObservable();
    }
    // A deque leaves its elements where they are when it grows at the end, so earlier subjects are
    // not moved by later calls.
    std::deque<rx::PublishSubject<MappedFoliosReply>> replies;
};

TEST(MappedFoliosViewModel, eachAppearanceAsksAndANewerOneReplacesTheRequestInFlight)
{
    // Comes first, so the manual clock is in charge before the view model subscribes to anything.
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeFolioAPI>();
    rx::PublishSubject<rx::Unit> appearances;
    MappedFoliosViewModel viewModel({ appearances }, { api });
    // The recorders subscribe before the first appearance, because a PublishSubject does not
    // repeat past values to those who come later.
    Recorder<MappedFolioRowsReply> folios(viewModel.folios);
    // Over the first two appearances this records false at the start, true for the first request,
    // false as it is dropped, true for the second and false when that one completes.
    Recorder<bool> requesting(viewModel.requesting);

    // The second appearance follows with no reply in between, so it finds the first request still
    // in flight.
    appearances.onNext({});
    appearances.onNext({});
    ASSERT_EQ(api->replies.size(), 2u);
    // With no observer left, a late reply to the older request could not reach the rows.
    EXPECT_FALSE(api->replies[0].hasObservers()) << "the older request is let go";
    api->replies[1].onNext({ true, "OK", std::vector<MappedFoliosModel> { { "111" } } });
    api->replies[1].onCompleted();
    clock.runUntilIdle();
    ASSERT_EQ(folios.values().size(), 1u);
    auto const& [success, message, rows] = folios.values()[0];
    EXPECT_TRUE(success);
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().folioNumber, "111");
    // The replaced request ends before the newer one starts, within the same appearance.
    EXPECT_EQ(requesting.values(), (std::vector<bool> { false, true, false, true, false }));

    appearances.onNext({});
    // The error is turned into an ordinary reply, with false, the error's message and no rows.
    api->replies[2].onError(rx::makeError("The request timed out."));
    clock.runUntilIdle();
    EXPECT_EQ(folios.values().back(), (MappedFolioRowsReply { false, "The request timed out.", std::nullopt }));
    EXPECT_EQ(requesting.values().back(), false);
    // An error passed on to the folios stream would end it, and later appearances would bring
    // nothing more.
    EXPECT_EQ(folios.errors(), 0);
}

}

// The latest notifications: reading the reply, the request, and what the screen shows for a
// list, an empty list, no list and a failure.
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Notifications/DataController/NotificationsDataController.h"
#include "app/Modules/Notifications/View/NotificationsTableCell.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <deque>

using namespace plenwick;

namespace {

// A mistyped value empties one field: the number 7 leaves the id unset while title, text and date
// are read. The second record loses its only value and still counts as a notification. An entry
// that is no object, such as "x", costs the whole list.
TEST(NotificationsListModel, readsAListOfObjectsAndTextsOnly)
{
    auto model = NotificationsListModel::fromDict(Dict { { "notificationList",
        { { { "id", 7 }, { "title", "T" }, { "description", "D" }, { "createdDate", "11-Dec-2026 09:15 AM" } }, { { "createdDate", 5 } } } } });
    ASSERT_TRUE(model.notificationListModelArray);
    EXPECT_EQ(*model.notificationListModelArray,
        (std::vector<NotificationsModel> { { std::nullopt, "T", "D", "11-Dec-2026 09:15 AM" }, {} }));
    EXPECT_FALSE(NotificationsListModel::fromDict(Dict { { "notificationList", { "x" } } }).notificationListModelArray);
    EXPECT_FALSE(NotificationsListModel::fromDict(Dict::object()).notificationListModelArray);
}

// Goes through the real controller with one scripted reply and checks both sides: the request as
// sent and the reply as read.
TEST(NotificationsDataController, getsTheLatestWithTheCommonHeaders)
{
    test::SignedInShell app;
    // The array is empty but present, so the model must hold an empty list and not std::nullopt.
    app.shell.replies.push_back(net::FakeReply::json(R"({"status":true,"message":"OK","data":{"notificationList":[]}})"));
    NotificationsDataController controller;
    test::Recorder<NotificationsListReply> reply(controller.notificationsListAPI());
    ASSERT_TRUE(app.shell.runUntil([&] { return reply.values().size() == 1; }));
    auto request = app.shell.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "https://localhost:8443/api/v1/notification/latest");
    // The test sets no header itself: the token comes with the signed-in shell.
    EXPECT_EQ(request.headers.value("Authorization"), "bearer TOKEN");
    EXPECT_EQ(reply.values()[0], (NotificationsListReply { true, "OK", NotificationsListModel { std::vector<NotificationsModel> {} } }));
}

// Answers at once with the next reply in the queue, so a test must queue a reply before the screen
// is shown or Retry is tapped. The screen's loading state can't be held open with it.
class ScriptedNotifications final : public NotificationsAPI {
public:
    rx::Observable<NotificationsListReply> notificationsListAPI() override
    {
        // An empty queue means the screen asked more often than the test planned, and the call
        // goes to test::notExpected.
        if (replies.empty())
            return test::notExpected<NotificationsListReply>("notificationsListAPI");
        // Copied before pop_front, which destroys the element that front refers to.
        auto reply = replies.front();
        replies.pop_front();
        return rx::just(reply);
    }
    std::deque<NotificationsListReply> replies;
};

class NotificationsScreenTest : public ::testing::Test {
protected:
    // The API is set before the screen becomes the root, because the list is asked for before this
    // returns. A second call replaces the stack and the root, so don't use the pointer from the
    // first call after that.
    NotificationsViewController* show()
    {
        auto screen = instantiate<NotificationsViewController>(AppStoryboard::notifications);
        screen->API = api;
        stack = std::make_shared<ui::NavigationController>(screen);
        stack->setNavigationBarHidden(true);
        app.window->setRootViewController(stack);
        app.shell.clock.runUntilIdle();
        return screen.get();
    }
    // Looks at the direct subviews of the screen and counts hidden ones too, so a result of 0
    // means the band is really gone and not just hidden.
    template<class V>
    int count(ui::ViewController& screen) const
    {
        int found = 0;
        for (auto const& view : screen.view()->subviews())
            found += dynamic_cast<V*>(view.get()) ? 1 : 0;
        return found;
    }
    // Pass an empty vector for a reply with an empty list and std::nullopt for one with no list.
    // The screen treats the two differently.
    static NotificationsListReply list(std::optional<std::vector<NotificationsModel>> notifications)
    {
        return { true, "OK", NotificationsListModel { std::move(notifications) } };
    }

    // Declared before driver, which is built from app.window.
    test::SignedInShell app;
    ui::testing::Driver driver { *app.window };
    std::shared_ptr<ScriptedNotifications> api = std::make_shared<ScriptedNotifications>();
    std::shared_ptr<ui::NavigationController> stack;
};

// The titles run against their places on purpose: "Second" is sent first and must stay in row 0,
// so sorting by title would fail. The other record has neither text nor date, and its labels must
// be empty.
TEST_F(NotificationsScreenTest, showsEachNotificationAsSentInTheServersOrder)
{
    api->replies.push_back(list(std::vector<NotificationsModel> { { "1", "Second", "B", "01-Dec-2026 11:05 AM" }, { "2", "First", std::nullopt, std::nullopt } }));
    auto* screen = show();
    ASSERT_EQ(screen->notificationsTableView->numberOfRows(0), 2);
    auto* first = dynamic_cast<NotificationsTableCell*>(screen->notificationsTableView->cellForRow({ 0, 0 }));
    auto* second = dynamic_cast<NotificationsTableCell*>(screen->notificationsTableView->cellForRow({ 1, 0 }));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->titleLabel->text(), "Second");
    EXPECT_EQ(first->createdDateLabel->text(), "01-Dec-2026 11:05 AM");
    EXPECT_EQ(second->descriptionLabel->text(), "");
    EXPECT_EQ(second->createdDateLabel->text(), "");
    EXPECT_EQ(count<NoRecordView>(*screen), 0);
}

// Twelve sentences need more than one line, so the long row has to grow. The short row beside it
// shows that the height is worked out per row.
TEST_F(NotificationsScreenTest, aLongDescriptionTakesTheLinesItNeedsAndTheDateFollowsIt)
{
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "Your SIP instalment was processed today. ";
    api->replies.push_back(list(std::vector<NotificationsModel> { { "1", "Long", longText, "01-Dec-2026 11:05 AM" }, { "2", "Short", "B", "02-Dec-2026" } }));
    auto* screen = show();
    auto& table = *screen->notificationsTableView;
    auto* longRow = dynamic_cast<NotificationsTableCell*>(table.cellForRow({ 0, 0 }));
    auto* shortRow = dynamic_cast<NotificationsTableCell*>(table.cellForRow({ 1, 0 }));
    ASSERT_TRUE(longRow && shortRow);
    for (auto* row : { longRow, shortRow }) {
        // Checked for both rows: the date starts no higher than the description ends, and it ends
        // inside the row.
        EXPECT_GE(row->createdDateLabel->frame().minY(), row->descriptionLabel->frame().maxY());
        EXPECT_LE(row->createdDateLabel->frame().maxY(), row->frame().height());
    }
    EXPECT_GT(longRow->frame().height(), shortRow->frame().height());
    // The next row has to start below the grown one. Otherwise the table would have placed it by a
    // height the long row no longer has.
    EXPECT_GE(shortRow->frame().minY(), longRow->frame().maxY());
}

// An empty list is an answer and is announced with the no-records band. A reply with no list
// leaves the screen without rows and without a band.
TEST_F(NotificationsScreenTest, anEmptyListSaysNoRecordsAndNoListChangesNothing)
{
    api->replies.push_back(list(std::vector<NotificationsModel> {}));
    auto* empty = show();
    EXPECT_EQ(count<NoRecordView>(*empty), 1);
    EXPECT_TRUE(driver.isTextShown("No Records Found"));

    api->replies.push_back(list(std::nullopt));
    auto* none = show();
    EXPECT_EQ(count<NoRecordView>(*none), 0);
    EXPECT_EQ(none->notificationsTableView->numberOfRows(0), 0);
}

// The error band stays until the next request and must be gone once that one succeeds, with the
// new row in its place.
TEST_F(NotificationsScreenTest, aFailureShowsTheMessageUntilRetryAsksAgain)
{
    api->replies.push_back({ false, "No internet connection!!!", std::nullopt });
    auto* screen = show();
    EXPECT_EQ(count<ErrorView>(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("No internet connection!!!"));
    // Queued before the tap, because the fake answers as soon as Retry asks.
    api->replies.push_back(list(std::vector<NotificationsModel> { { "1", "Back", "", "" } }));
    ASSERT_TRUE(driver.tap("Retry"));
    app.shell.clock.runUntilIdle();
    EXPECT_EQ(count<ErrorView>(*screen), 0);
    EXPECT_EQ(screen->notificationsTableView->numberOfRows(0), 1);
}

}

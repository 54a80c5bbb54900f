#include "platform/services/FakeRealtimeDatabase.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FakeRealtimeDatabase, deliversOnALaterTurnOfTheMainQueue)
{
    test::ManualClockScope clock;
    services::FakeRealtimeDatabase database;
    std::vector<Dict> seen;
    database.observeRoot([&](Dict const& root) { seen.push_back(root); });

    database.publish(Dict { { "is_under_maintenance_iOS", true } });
    EXPECT_TRUE(seen.empty()) << "not while the publisher is still running";
    clock.runUntilIdle();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["is_under_maintenance_iOS"], true);
}

TEST(FakeRealtimeDatabase, aLateObserverGetsTheCurrentRootAndARemovedOneNothing)
{
    test::ManualClockScope clock;
    services::FakeRealtimeDatabase database;
    // Published before anyone observes, so the late observer can get this root only from what the
    // database keeps.
    database.publish(Dict { { "n", 1 } });
    std::vector<Dict> late;
    std::vector<Dict> removed;
    database.observeRoot([&](Dict const& root) { late.push_back(root); });
    auto handle = database.observeRoot([&](Dict const& root) { removed.push_back(root); });
    database.removeObserver(handle);
    clock.runUntilIdle();
    EXPECT_EQ(late, std::vector<Dict> { (Dict { { "n", 1 } }) });
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(database.observerCount(), 1u);
}

TEST(FakeRealtimeDatabase, aDestroyedDatabaseDeliversNothing)
{
    test::ManualClockScope clock;
    int calls = 0;
    {
        // The inner scope destroys the database while its delivery is still pending; running the
        // queue afterwards must not reach the observer.
        services::FakeRealtimeDatabase database;
        database.observeRoot([&](Dict const&) { ++calls; });
        database.publish(Dict::object());
    }
    clock.runUntilIdle();
    EXPECT_EQ(calls, 0);
}

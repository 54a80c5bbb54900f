#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(ActivityIndicator, trueWhileAnyTrackedSubscriptionIsInFlight)
{
    rx::ActivityIndicator activity;
    rx::ActivityIndicator copy = activity; // copies share one counter
    Recorder<bool> loading(activity.asObservable());
    EXPECT_EQ(loading.values(), std::vector { false });

    rx::PublishSubject<int> first;
    rx::PublishSubject<int> second;
    Recorder<int> firstReply(first.trackActivity(activity));
    Recorder<int> secondReply(second.trackActivity(copy));
    first.onNext(1);
    first.onCompleted();
    EXPECT_EQ(loading.values(), (std::vector { false, true })) << "the second one is still in flight";
    second.onError(rx::makeError("offline"));
    EXPECT_EQ(loading.values(), (std::vector { false, true, false }));

    Recorder<int> abandoned(rx::never<int>().trackActivity(activity));
    abandoned.dispose();
    EXPECT_EQ(loading.values(), (std::vector { false, true, false, true, false }));
}

TEST(ActivityIndicator, theReplyArrivesBeforeTheCounterDrops)
{
    rx::ActivityIndicator activity;
    std::vector<std::string> seen;
    rx::DisposeBag bag;
    activity.asObservable().subscribe([&](bool busy) { seen.push_back(busy ? "busy" : "idle"); }).disposed(bag);
    rx::PublishSubject<rx::Unit> taps;
    taps.flatMapLatest([activity](rx::Unit) { return rx::just(std::string("reply")).trackActivity(activity); })
        .subscribe([&](std::string const& reply) { seen.push_back(reply); })
        .disposed(bag);
    taps.onNext({});
    EXPECT_EQ(seen, (std::vector<std::string> { "idle", "busy", "reply", "idle" }));
}

}

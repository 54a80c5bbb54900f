/*
 * Tests how several observers share one subscription to a source. A counting source records each
 * time it is subscribed and disposed, so the tests can tell one shared subscription from several
 * and see when it is released.
 */
#include "platform/rx/Subjects.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

namespace {

// A source that counts its subscriptions and disposals and sends what the test pushes.
struct CountingSource {
    rx::PublishSubject<int> values;
    int subscribed = 0;
    int disposed = 0;
    rx::Observable<int> observable()
    {
        // The closures hold a pointer to this object, so it has to outlive every stream made from
        // it.
        return rx::Observable<int>::create([this](rx::Observer<int> const& observer) {
            ++subscribed;
            auto subscription = values.subscribe(observer);
            return rx::Disposable::create([this, subscription] {
                ++disposed;
                subscription.dispose();
            });
        });
    }
};

TEST(Sharing, shareReplaySubscribesOnceForAllObserversAndAgainAfterAllHaveLeft)
{
    CountingSource source;
    // The map stands before the share, so what is stored and replayed is the doubled value.
    auto shared = source.observable().map([](int value) { return value * 2; }).shareReplay(1);

    auto first = std::make_unique<Recorder<int>>(shared);
    source.values.onNext(1);
    auto second = std::make_unique<Recorder<int>>(shared);
    source.values.onNext(2);
    EXPECT_EQ(source.subscribed, 1);
    EXPECT_EQ(first->values(), (std::vector { 2, 4 }));
    EXPECT_EQ(second->values(), (std::vector { 2, 4 })) << "the latest value is replayed to a late observer";

    // One observer remains, so the source stays subscribed; it is released when the second one
    // goes.
    first.reset();
    EXPECT_EQ(source.disposed, 0);
    second.reset();
    EXPECT_EQ(source.disposed, 1);

    Recorder<int> third(shared);
    EXPECT_EQ(source.subscribed, 2);
    EXPECT_TRUE(third.values().empty()) << "nothing is replayed from the ended subscription";
    source.values.onNext(3);
    EXPECT_EQ(third.values(), std::vector { 6 });
}

TEST(Sharing, shareWithoutReplayAndAfterTheSourceEnds)
{
    CountingSource source;
    auto shared = source.observable().share();
    Recorder<int> first(shared);
    source.values.onNext(1);
    // Joins after 1 was sent. Without replay it starts with 2.
    Recorder<int> second(shared);
    source.values.onNext(2);
    EXPECT_EQ(second.values(), std::vector { 2 });
    source.values.onCompleted();
    EXPECT_TRUE(first.completed());
    EXPECT_TRUE(second.completed());

    int runs = 0;
    // deferred raises the counter per subscription, so the value tells which run it came from.
    // Getting 2 shows that a completed run's result is not replayed.
    auto request = rx::deferred([&runs] { return rx::just(++runs); }).shareReplay(1);
    EXPECT_EQ(Recorder<int>(request).values(), std::vector { 1 });
    EXPECT_EQ(Recorder<int>(request).values(), std::vector { 2 }) << "a finished request is run again";
}

}

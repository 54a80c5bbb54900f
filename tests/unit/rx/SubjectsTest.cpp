/*
 * Checks what subjects, relays and variables hand to an observer at subscription, while it listens
 * and after the end. The tests set values and read back both the recorded sequence and the current
 * value, including when an observer sets its own subject or another joins in the middle of a
 * delivery.
 */
#include "platform/rx/Subjects.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(Subjects, anObserverThatSetsItsOwnSubjectKeepsEveryObserverInOrder)
{
    rx::BehaviorRelay<int> amount { 0 };
    // Clamps the amount, as a form field would.
    auto clamp = amount.subscribe([amount](int value) {
        // The nested accept(100) runs while 250 is still being delivered. 100 does not exceed the
        // limit, so the recursion stops there.
        if (value > 100)
            amount.accept(100);
    });
    Recorder<int> seen(amount);
    amount.accept(250);
    // The clamp subscribed first, yet this recorder still sees 250 before 100: a nested value does
    // not overtake the one being delivered.
    EXPECT_EQ(seen.values(), (std::vector { 0, 250, 100 }));
    EXPECT_EQ(amount.value(), 100);

    // Joining while a value is being delivered: the current value once, then what follows.
    std::optional<Recorder<int>> late;
    auto joinOnce = amount.subscribe([&](int value) {
        // Guards against joining twice should another 7 be delivered.
        if (value == 7 && !late)
            late.emplace(amount);
    });
    amount.accept(7);
    amount.accept(8);
    // The late observer joined during the delivery of 7 and gets it once, not a second time from
    // the same round.
    EXPECT_EQ(late->values(), (std::vector { 7, 8 }));
    joinOnce.dispose();
    clamp.dispose();
}

TEST(Subjects, relayAndVariableEmitTheCurrentValueThenEverySetEqualOnesIncluded)
{
    rx::BehaviorRelay<std::string> relay { "a" };
    Recorder<std::string> fromRelay(relay.asObservable());
    relay.accept("a");
    relay.accept("b");
    EXPECT_EQ(fromRelay.values(), (std::vector<std::string> { "a", "a", "b" }));

    // Kept outside the block so that it is still there to see the variable's destruction.
    std::optional<Recorder<int>> fromVariable;
    {
        rx::Variable<int> variable { 1 };
        fromVariable.emplace(variable.asObservable());
        variable.setValue(1);
        EXPECT_EQ(variable.value(), 1);
    }
    EXPECT_EQ(fromVariable->values(), (std::vector { 1, 1 }));
    EXPECT_TRUE(fromVariable->completed()) << "a variable completes when it goes";
}

TEST(Subjects, aFlagsCurrentValueReadsAfterItIsSet)
{
    // Flags are kept in a vector of bool, whose elements are handed out by value.
    rx::Variable<bool> minor { false };
    rx::BehaviorRelay<bool> valid { true };
    rx::BehaviorSubject<bool> shown { false };
    // Each step flips the value: the two that start false go true, false, true, while the relay
    // starts true and takes the opposite. A stale read would therefore show.
    for (bool value : { true, false, true }) {
        minor.setValue(value);
        valid.accept(!value);
        shown.onNext(value);
        EXPECT_EQ(minor.value(), value);
        EXPECT_EQ(valid.value(), !value);
        EXPECT_EQ(shown.value(), value);
    }
}

TEST(Subjects, whatANewObserverGetsFirst)
{
    rx::PublishSubject<int> publish;
    rx::BehaviorSubject<int> behavior { 0 };
    // The buffer holds two values, so of 1, 2, 3 the oldest is dropped.
    auto replay = rx::ReplaySubject<int>::create(2);
    for (int value : { 1, 2, 3 }) {
        publish.onNext(value);
        behavior.onNext(value);
        replay.onNext(value);
    }
    EXPECT_TRUE(Recorder<int>(publish).values().empty());
    EXPECT_EQ(Recorder<int>(behavior).values(), std::vector { 3 });
    EXPECT_EQ(Recorder<int>(replay).values(), (std::vector { 2, 3 }));

    // After an error the behavior subject gives a new observer the error without the stored 3, and
    // reading its value throws. The replay subject, by contrast, still repeats its buffer after
    // completing.
    behavior.onError(rx::makeError("gone"));
    replay.onCompleted();
    Recorder<int> afterError(behavior);
    EXPECT_TRUE(afterError.values().empty());
    EXPECT_EQ(afterError.lastErrorText(), "gone");
    EXPECT_THROW(behavior.value(), rx::Error);
    Recorder<int> afterCompletion(replay);
    EXPECT_EQ(afterCompletion.values(), (std::vector { 2, 3 }));
    EXPECT_TRUE(afterCompletion.completed());
}

TEST(Subjects, errorTexts)
{
    // Not derived from std::exception, so it has no text of its own and gets the general sentence,
    // as a null pointer does.
    struct Odd { };
    EXPECT_EQ(rx::localizedDescription(rx::makeError("No internet connection!!!")), "No internet connection!!!");
    EXPECT_EQ(rx::localizedDescription(std::make_exception_ptr(std::runtime_error("timed out"))), "timed out");
    EXPECT_EQ(rx::localizedDescription(std::make_exception_ptr(Odd())), "The operation couldn’t be completed.");
    EXPECT_EQ(rx::localizedDescription(nullptr), "The operation couldn’t be completed.");
}

}

/*
 * Checks how subscriptions end and what they let go of. A counter held inside closures shows
 * whether an operator chain is released on disposal, and named disposables that append to a list
 * show which one ended and in what order. The same list is carried through bags, serial slots and
 * groups.
 */
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"

#include <gtest/gtest.h>

namespace {

// Declaring the copy constructor suppresses the implicit move, so moves are counted as copies too
// and every destructor has a matching increment.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(Counted const&) { ++alive; }
    ~Counted() { --alive; }
};

TEST(Disposable, disposingStopsDeliveryAndReleasesWhatTheClosuresCaptured)
{
    rx::PublishSubject<int> subject;
    std::vector<int> seen;
    bool disposedCalled = false;
    // One counter sits in each of the three closures, so exactly 3 must be alive while subscribed.
    // The last argument runs on disposal.
    auto subscription = subject.map([held = Counted()](int value) { return value * 10; })
                            .filter([held = Counted()](int) { return true; })
                            .subscribe([&seen, held = Counted()](int value) { seen.push_back(value); }, {}, {},
                                [&disposedCalled] { disposedCalled = true; });
    subject.onNext(1);
    EXPECT_EQ(Counted::alive, 3);

    subscription.dispose();
    subject.onNext(2);
    EXPECT_EQ(seen, std::vector<int> { 10 });
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_TRUE(disposedCalled);
    EXPECT_FALSE(subject.hasObservers());
}

TEST(Disposable, aBagResetDuringDeliveryStopsTheRestAtOnce)
{
    rx::PublishSubject<int> subject;
    auto bag = std::make_unique<rx::DisposeBag>();
    std::vector<std::string> seen;
    subject.subscribe([&](int value) {
        seen.push_back("first " + std::to_string(value));
        bag.reset(); // the screen goes away while the event is on its way
    });
    // Subscribed second, so it is next in line when the first observer empties the bag that holds
    // it.
    subject.subscribe([&, held = Counted()](int value) { seen.push_back("second " + std::to_string(value)); }).disposed(*bag);
    subject.onNext(1);
    EXPECT_EQ(seen, std::vector<std::string> { "first 1" });
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Disposable, groupsBagsAndSlotsEndWhatTheyHold)
{
    std::vector<std::string> ended;
    auto note = [&](std::string name) { return rx::Disposable::create([&ended, name] { ended.push_back(name); }); };

    {
        rx::DisposeBag bag;
        note("a").disposed(bag);
        note("b").disposed(bag);
        bag = rx::DisposeBag(); // assigning a fresh bag ends the old contents
        EXPECT_EQ(ended, (std::vector<std::string> { "a", "b" }));
        note("c").disposed(bag);
    }
    EXPECT_EQ(ended.back(), "c");

    // A slot holds one disposable: setting e ends d, disposing ends e, and f, set after disposal,
    // ends at once.
    rx::SerialDisposable serial;
    serial.setDisposable(note("d"));
    serial.setDisposable(note("e"));
    EXPECT_EQ(ended.back(), "d");
    serial.dispose();
    serial.setDisposable(note("f"));
    EXPECT_EQ(ended, (std::vector<std::string> { "a", "b", "c", "d", "e", "f" }));

    ended.clear();
    rx::CompositeDisposable group { note("g"), note("h") };
    // The returned key removes a single member and ends it, so i comes before g and h.
    auto key = group.insert(note("i"));
    ASSERT_TRUE(key);
    group.remove(*key);
    EXPECT_EQ(ended, std::vector<std::string> { "i" });
    group.dispose();
    group.dispose();
    // A disposed group gives no key and ends the newcomer immediately; the second dispose() above
    // added nothing to the list.
    EXPECT_FALSE(group.insert(note("j")));
    EXPECT_EQ(ended, (std::vector<std::string> { "i", "g", "h", "j" }));
}

}

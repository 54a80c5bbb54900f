// When combineLatest and zip end, as marbles on the manual clock: sources send at fixed
// milliseconds and the history records each event with the time it arrived.
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using History = std::vector<std::string>;

/// Hot sources that send at given milliseconds, and a history of what a stream sent when.
class Marbles {
public:
    /// A source sending `events` at their times; an empty value completes it.
    rx::Observable<int> hot(std::vector<std::pair<int, std::optional<int>>> events)
    {
        // Every scheduled closure captures the subject by copy, and the copies share one set of
        // observers. The source therefore keeps working after this function returns, although the
        // local variable is gone.
        rx::PublishSubject<int> subject;
        for (auto const& [at, value] : events) {
            // Delays count from the moment hot() is called, so sources must be built before
            // record() moves the clock. An event at 210 then arrives 10 ms after the subscription
            // at 200.
            dispatch::MainQueue::main().asyncAfter(std::chrono::milliseconds(at), [subject, value] {
                if (value)
                    subject.onNext(*value);
                else
                    subject.onCompleted();
            });
        }
        return subject.asObservable();
    }

    /// Subscribes at 200, as the reference library's tests do, and runs the clock to 1000.
    template<class T, class Show>
    History record(rx::Observable<T> const& stream, Show show)
    {
        // Declared before the bag so that it is destroyed after it: the subscription's closures
        // hold a reference to this vector and have to end first.
        History history;
        rx::DisposeBag bag;
        // The sources are hot, so an event timed before 200 would find no observer and be lost.
        dispatch::MainQueue::main().advance(std::chrono::milliseconds(200));
        stream.subscribe([&](T const& value) { history.push_back(show(value) + "@" + now()); },
                  [&](std::exception_ptr) { history.push_back("error@" + now()); }, [&] { history.push_back("completed@" + now()); })
            .disposed(bag);
        // 200 + 800 = 1000. An event due after that never enters the history, so an empty history
        // means silence up to 1000.
        dispatch::MainQueue::main().advance(std::chrono::milliseconds(800));
        return history;
    }
    History record(rx::Observable<int> const& stream)
    {
        return record(stream, [](int value) { return std::to_string(value); });
    }

private:
    std::string now() const
    {
        // Time is measured from the construction of this object, which is why the expected
        // histories can name the same milliseconds as the sources.
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(dispatch::MainQueue::main().now() - start_);
        return std::to_string(elapsed.count());
    }

    // Must stay above start_: members are initialised in declaration order, and start_ reads this
    // clock.
    test::ManualClockScope clock_;
    dispatch::Time start_ = clock_.now();
};

constexpr std::nullopt_t end = std::nullopt;
auto const sum = [](int a, int b) { return a + b; };

// The stream ends in one of two ways: its last source completes, or a value arrives that cannot be
// combined while all the other sources are already done.
TEST(Combining, combineLatestEndsAsSoonAsItCanNeverEmitAgain)
{
    struct Case {
        char const* why;
        std::vector<std::vector<std::pair<int, std::optional<int>>>> sources;
        History expected;
    };
    // In the third case 1 at 210 waits, 2 at 215 gives 1 + 2 = 3, the end at 230 changes nothing
    // and the end at 250 finishes the stream. In the fourth, the 1 of the source that ended at 220
    // is kept, giving 1 + 2 = 3 and 1 + 5 = 6.
    Case const cases[] = {
        { "one source ended empty: the other's value ends it", { { { 210, end } }, { { 215, 3 }, { 220, end } } }, { "completed@215" } },
        { "the empty one ends after the other sent", { { { 215, 2 }, { 230, end } }, { { 210, end } } }, { "completed@215" } },
        { "both sent: it ends with the last", { { { 210, 1 }, { 230, end } }, { { 215, 2 }, { 250, end } } },
            { "3@215", "completed@250" } },
        { "a value after the others ended still combines", { { { 210, 1 }, { 220, end } }, { { 230, 2 }, { 240, 5 }, { 260, end } } },
            { "3@230", "6@240", "completed@260" } },
        { "an empty source among live ones waits for a value", { { { 210, end } }, {} }, {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // A new object per case brings a new clock scope and a new zero for the times.
        Marbles marbles;
        auto a = marbles.hot(c.sources[0]);
        auto b = marbles.hot(c.sources[1]);
        EXPECT_EQ(marbles.record(rx::combineLatest(a, b, sum)), c.expected);
    }

    Marbles three;
    auto first = three.hot({ { 210, end } });
    auto second = three.hot({ { 220, end } });
    // Two sources are finished and empty by 220, yet the stream ends at 500, when the third one's
    // value finds nothing to combine with. It does not wait for 800.
    auto third = three.hot({ { 500, 1 }, { 800, end } });
    EXPECT_EQ(three.record(rx::combineLatest(first, second, third, [](int x, int y, int z) { return x + y + z; })),
        History { "completed@500" });

    Marbles list;
    std::vector<rx::Observable<int>> inputs { list.hot({ { 210, end } }), list.hot({ { 220, end } }), list.hot({ { 500, 1 }, { 800, end } }) };
    // The closure would show a combination's size, but none is emitted here, so the history holds
    // just the completion.
    EXPECT_EQ(list.record(rx::combineLatest(inputs), [](std::vector<int> const& values) { return std::to_string(values.size()); }),
        History { "completed@500" })
        << "a list ends by the same rule";
}

TEST(Combining, combineLatestOfAnEmptyListEmitsOneCombinationOfNothingAndCompletes)
{
    Marbles marbles;
    // With no sources the closure still runs once, on an empty vector, and its sum of 0 is sent at
    // subscription, directly followed by completion.
    auto total = rx::combineLatest(std::vector<rx::Observable<int>>(), [](std::vector<int> const& values) {
        int sum = 0;
        for (int value : values)
            sum += value;
        return sum;
    });
    EXPECT_EQ(marbles.record(total), (History { "0@200", "completed@200" }));
    Marbles rows;
    auto allValid = rx::combineLatest(std::vector<rx::Observable<bool>>()).map([](std::vector<bool> const& valid) {
        // std::all_of returns true for an empty range, which is what makes a form without rows
        // count as valid.
        return std::all_of(valid.begin(), valid.end(), [](bool each) { return each; });
    });
    EXPECT_EQ(rows.record(allValid, [](bool valid) { return std::string(valid ? "valid" : "invalid"); }),
        (History { "valid@200", "completed@200" }))
        << "every row of no rows is valid";
}

TEST(Combining, zipWaitsForEverySourceToComplete)
{
    struct Case {
        char const* why;
        std::vector<std::pair<int, std::optional<int>>> a;
        std::vector<std::pair<int, std::optional<int>>> b;
        History expected;
    };
    // In the second case 1 and 2 queue up before 215 and pair with 10 and 20; no completion
    // follows because the second source never ends. In the third, 20 arrives at 230 when the first
    // source is done and its queue is empty, and that ends the stream.
    Case const cases[] = {
        { "pairs, then ends with the last source", { { 215, 2 }, { 230, end } }, { { 220, 3 }, { 240, end } }, { "5@220", "completed@240" } },
        { "a finished source's queued values still pair", { { 210, 1 }, { 211, 2 }, { 215, end } }, { { 220, 10 }, { 230, 20 } },
            { "11@220", "22@230" } },
        { "a value that can never be paired ends it", { { 210, 1 }, { 215, end } }, { { 220, 10 }, { 230, 20 } },
            { "11@220", "completed@230" } },
        { "both ended", { { 210, end } }, { { 220, end } }, { "completed@220" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Marbles marbles;
        auto a = marbles.hot(c.a);
        auto b = marbles.hot(c.b);
        EXPECT_EQ(marbles.record(rx::zip(a, b, sum)), c.expected);
    }
}

}

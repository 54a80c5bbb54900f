/*
 * Runs stream operators against sources driven by hand and compares what a Recorder collected with
 * the expected values. Most tests push values through publish subjects, so the order of the onNext
 * calls is the input being tested; finite streams made with of and just deliver while the Recorder
 * subscribes. No clock or queue is involved, so results can be read straight after each call.
 */
#include "platform/rx/Subjects.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Strings = std::vector<std::string>;

// A request per query whose reply the test sends by hand.
struct Replies {
    // Looking up a query creates its subject on first use, so the operator and the test reach the
    // same one. A publish subject keeps nothing: a reply sent before the operator subscribes is
    // lost.
    std::map<std::string, rx::PublishSubject<std::string>> pending;
    rx::Observable<std::string> request(std::string const& query) { return pending[query]; }
};

TEST(Operators, innerStreamsMergeQueueOrFollowTheNewest)
{
    using Flatten = std::function<rx::Observable<std::string>(rx::Observable<std::string>, Replies&)>;
    struct Case {
        char const* name;
        Flatten flatten;
        Strings expected;
    };
    // The same script is played to all three operators. flatMap keeps both requests open.
    // flatMapLatest drops a when b arrives, so a2 is lost. concatMap subscribes to b after a has
    // completed, so b1, sent earlier, is missed and b2 gets through.
    Case const cases[] = {
        { "flatMap",
            [](auto queries, Replies& replies) { return queries.flatMap([&](std::string const& q) { return replies.request(q); }); },
            { "a1", "b1", "a2", "b2" } },
        { "flatMapLatest",
            [](auto queries, Replies& replies) { return queries.flatMapLatest([&](std::string const& q) { return replies.request(q); }); },
            { "a1", "b1", "b2" } },
        { "concatMap",
            [](auto queries, Replies& replies) { return queries.concatMap([&](std::string const& q) { return replies.request(q); }); },
            { "a1", "a2", "b2" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the recorder because the operators' closures refer to it for as long as
        // the subscription lives.
        Replies replies;
        rx::PublishSubject<std::string> queries;
        Recorder<std::string> results(c.flatten(queries, replies));
        queries.onNext("a");
        replies.pending["a"].onNext("a1");
        queries.onNext("b");
        replies.pending["b"].onNext("b1");
        replies.pending["a"].onNext("a2");
        // This completion is what lets concatMap move on to b; without it b2 would be missing from
        // its list.
        replies.pending["a"].onCompleted();
        replies.pending["b"].onNext("b2");
        EXPECT_EQ(results.values(), c.expected);
    }
}

TEST(Operators, flatMapLatestDisposesTheOlderRequest)
{
    Replies replies;
    rx::PublishSubject<std::string> queries;
    Recorder<std::string> results(queries.flatMapLatest([&](std::string const& q) { return replies.request(q); }));
    queries.onNext("old");
    queries.onNext("new");
    // The older request is really unsubscribed when the newer one starts, not just ignored.
    EXPECT_FALSE(replies.pending["old"].hasObservers());
    replies.pending["old"].onNext("late reply");
    replies.pending["new"].onNext("fresh reply");
    EXPECT_EQ(results.values(), Strings { "fresh reply" });

    // The outer stream's end leaves the current inner request running, and completion follows when
    // that one ends too.
    queries.onCompleted();
    EXPECT_FALSE(results.completed()) << "waits for the inner request";
    replies.pending["new"].onCompleted();
    EXPECT_TRUE(results.completed());
}

TEST(Operators, withLatestFromTakesTheOtherStreamsLatestValue)
{
    rx::PublishSubject<rx::Unit> taps;
    rx::PublishSubject<std::string> text;
    // Without a closure the result is the text's latest value itself; with one, as below, the
    // closure gets the tap and the text. New text alone sends nothing: "5" never appears.
    Recorder<std::string> sent(taps.withLatestFrom(text));
    Recorder<std::string> labelled(taps.withLatestFrom(text, [](rx::Unit, std::string const& t) { return "send " + t; }));

    taps.onNext({}); // nothing typed yet: dropped
    text.onNext("5");
    text.onNext("50");
    taps.onNext({});
    taps.onNext({});
    EXPECT_EQ(sent.values(), (Strings { "50", "50" }));
    EXPECT_EQ(labelled.values(), (Strings { "send 50", "send 50" }));
}

TEST(Operators, combineLatestWaitsForAllThenFollowsEachAndCompletesWithTheLast)
{
    rx::PublishSubject<int> amount;
    // This source has a value from the start, so the first combination waits just for amount and
    // name. It comes with "x", giving "x:1" with busy still false.
    rx::BehaviorSubject<bool> busy { false };
    rx::PublishSubject<std::string> name;
    Recorder<std::string> form(rx::combineLatest(amount, busy, name, [](int a, bool b, std::string const& n) {
        return n + ":" + std::to_string(a) + (b ? " busy" : "");
    }));
    amount.onNext(1);
    EXPECT_TRUE(form.values().empty());
    name.onNext("x");
    busy.onNext(true);
    amount.onNext(2);
    EXPECT_EQ(form.values(), (Strings { "x:1", "x:1 busy", "x:2 busy" }));

    // Two of three sources ending leaves the stream open, since busy could still change the
    // result.
    amount.onCompleted();
    name.onCompleted();
    EXPECT_FALSE(form.completed());
    busy.onCompleted();
    EXPECT_TRUE(form.completed());

    // Both sources hold a value at subscription, yet the list starts with one full { 1, 2 } and no
    // partial row.
    rx::BehaviorSubject<int> a { 1 };
    rx::BehaviorSubject<int> b { 2 };
    Recorder<std::vector<int>> list(rx::combineLatest(std::vector<rx::Observable<int>> { a, b }));
    b.onNext(3);
    EXPECT_EQ(list.values(), (std::vector<std::vector<int>> { { 1, 2 }, { 1, 3 } }));
    EXPECT_TRUE(Recorder<std::vector<int>>(rx::combineLatest(std::vector<rx::Observable<int>>())).completed());
}

TEST(Operators, distinctUntilChangedDropsRepeatsByEqualityComparerOrTuple)
{
    rx::PublishSubject<int> numbers;
    Recorder<int> plain(numbers.distinctUntilChanged());
    Recorder<int> sameParity(numbers.distinctUntilChanged([](int a, int b) { return a % 2 == b % 2; }));
    // For the sequence 1, 1, 3, 2, 2, 1 the plain form drops the second 1 and the second 2. The
    // parity form also drops 3, which is odd like the 1 before it, leaving 1, 2, 1.
    for (int value : { 1, 1, 3, 2, 2, 1 })
        numbers.onNext(value);
    EXPECT_EQ(plain.values(), (std::vector { 1, 3, 2, 1 }));
    EXPECT_EQ(sameParity.values(), (std::vector { 1, 2, 1 }));

    rx::BehaviorSubject<bool> valid { false };
    rx::BehaviorSubject<bool> busy { false };
    Recorder<std::tuple<bool, bool>> state(rx::combineLatest(valid, busy).distinctUntilChanged());
    // Setting false again makes combineLatest send an equal tuple, which is filtered out. The same
    // happens to the second true of busy, so two states remain.
    valid.onNext(false);
    busy.onNext(true);
    busy.onNext(true);
    EXPECT_EQ(state.values(), (std::vector<std::tuple<bool, bool>> { { false, false }, { false, true } }));
}

TEST(Operators, sequencesOfFiniteStreams)
{
    struct Case {
        char const* name;
        rx::Observable<int> stream;
        std::vector<int> expected;
    };
    auto oneTwoThree = rx::of(1, 2, 3);
    // zip gives 1 + 10 and 2 + 20; the 3 has no partner and the stream still completes. scan sends
    // the running sums 1, 3, 6 without its seed 0. merge keeps its arguments' order here because
    // each finite source sends everything as it is subscribed.
    Case const cases[] = {
        { "startWith", oneTwoThree.startWith(0), { 0, 1, 2, 3 } },
        { "concat", oneTwoThree.concat(rx::just(9)), { 1, 2, 3, 9 } },
        { "merge", rx::merge(oneTwoThree, rx::just(9)), { 1, 2, 3, 9 } },
        { "zip", rx::zip(oneTwoThree, rx::of(10, 20), [](int a, int b) { return a + b; }), { 11, 22 } },
        { "skip", oneTwoThree.skip(2), { 3 } },
        { "take", oneTwoThree.take(2), { 1, 2 } },
        { "scan", oneTwoThree.scan(0, [](int sum, int value) { return sum + value; }), { 1, 3, 6 } },
        { "compactMap", oneTwoThree.compactMap([](int v) { return v == 2 ? std::nullopt : std::optional(v); }), { 1, 3 } },
        { "deferred", rx::deferred([] { return rx::just(4); }), { 4 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> recorded(c.stream);
        EXPECT_EQ(recorded.values(), c.expected);
        // Every operator in the table must pass on or produce a completion, not just the right
        // values.
        EXPECT_TRUE(recorded.completed());
    }
}

TEST(Operators, takeEndsTheSourceSubscription)
{
    rx::PublishSubject<int> source;
    Recorder<int> first(source.take(1));
    source.onNext(1);
    // take(1) completes together with its last value and leaves the source at once, without
    // waiting for another event.
    EXPECT_TRUE(first.completed());
    EXPECT_FALSE(source.hasObservers());
}

TEST(Operators, errorsFromClosuresRetriesAndFallbacks)
{
    // An exception thrown in the closure becomes the stream's error event: 1 was delivered before
    // it and stays delivered.
    Recorder<int> thrown(rx::of(1, 2).map([](int value) {
        if (value == 2)
            throw rx::Error("bad value");
        return value;
    }));
    EXPECT_EQ(thrown.values(), std::vector { 1 });
    EXPECT_EQ(thrown.lastErrorText(), "bad value");

    int subscriptions = 0;
    // The closure runs anew for each subscription, so the counter tells how many attempts were
    // made.
    auto failing = rx::Observable<int>::create([&](rx::Observer<int> const& observer) {
        ++subscriptions;
        observer.onError(rx::makeError("offline"));
        return rx::Disposable();
    });
    // The argument is the total number of attempts, not the extra ones: 2 gives two subscriptions,
    // and just the final error reaches the observer.
    Recorder<int> retried(failing.retry(2));
    EXPECT_EQ(subscriptions, 2);
    EXPECT_EQ(retried.errors(), 1);

    Recorder<int> fallback(failing.catchErrorJustReturn(-1));
    EXPECT_EQ(fallback.values(), std::vector { -1 });
    EXPECT_TRUE(fallback.completed());
    // The handler's stream takes over from the failed one. "offline" has 7 characters, which
    // proves that the original error reached the handler.
    Recorder<int> handled(failing.catchError([](std::exception_ptr error) {
        return rx::just(static_cast<int>(rx::localizedDescription(error).size()));
    }));
    EXPECT_EQ(handled.values(), std::vector { 7 });
}

TEST(Operators, doOnSeesEveryStepOfASubscription)
{
    std::vector<std::string> steps;
    rx::PublishSubject<int> source;
    // The closures are, in order, for a value, an error, completion, subscription and disposal.
    auto observed = source.doOn([&](int value) { steps.push_back("next " + std::to_string(value)); },
        [&](std::exception_ptr) { steps.push_back("error"); }, [&] { steps.push_back("completed"); },
        [&] { steps.push_back("subscribe"); }, [&] { steps.push_back("dispose"); });
    Recorder<int> recorded(observed);
    source.onNext(1);
    source.onCompleted();
    // "dispose" follows completion by itself, as the test does not dispose of anything before this
    // check.
    EXPECT_EQ(steps, (Strings { "subscribe", "next 1", "completed", "dispose" }));
}

}

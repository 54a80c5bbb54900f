// Combining.h - operators on several streams. Included by Observable.h only.
#pragma once

#include <array>
#include <deque>
#include <utility>

namespace rx {

// Combines several streams into one: it pairs a stream's values with the latest of another, joins
// the latest or the n-th values of many, and runs streams side by side or in turn. The public
// forms mostly work out the result type and hand over to functions in detail, which build a new
// Observable with create. State that the sources' observers share is made anew for each
// subscription. Selector results go out through emitResult, so a throwing selector ends the
// combined stream with an error, and the returned composite holds the subscriptions to the
// sources.
template<class T>
template<class U>
Observable<U> Observable<T>::withLatestFrom(Observable<U> const& second) const
{
    // The latest value is returned by copy, so the result does not refer into the shared slot,
    // which the next value of second overwrites.
    return withLatestFrom(second, [](T const&, U const& latest) { return latest; });
}

namespace detail {

// Works on a std::function, so the selector's own type goes no further than the public overload.
// Only source drives the output: values of second are just remembered, its completion is ignored,
// and its error ends the result, as does an error or completion of source.
template<class T, class U, class R>
Observable<R> withLatestFrom(Observable<T> const& source, Observable<U> const& second, std::function<R(T const&, U const&)> selector)
{
    return Observable<R>::create([source, second, selector = std::move(selector)](Observer<R> const& observer) {
        // Made inside the create closure, so two subscribers never see each other's latest value.
        // It is shared because the observers of both streams outlive this call.
        auto latest = std::make_shared<std::optional<U>>();
        // The second stream first, so that its current value is there for the first value of this one.
        auto secondSubscription = second.subscribe(detail::makeObserver<U>(
            [latest](U const& value) { *latest = value; },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [] {}));
        auto firstSubscription = source.subscribe(detail::forwardTo<T>(observer, [observer, latest, selector](T const& value) mutable {
            // One star reaches the optional, so this asks whether second has sent anything, not
            // whether the value is true: a latest 0 or false still counts. Values of source before
            // that are dropped. If source sends 1, second sends 10 and source sends 2, only
            // selector(2, 10) comes out.
            if (*latest)
                detail::emitResult(observer, [&] { return selector(value, **latest); });
        }));
        return Disposable(CompositeDisposable { secondSubscription, firstSubscription });
    });
}

}

template<class T>
template<class U, class F>
auto Observable<T>::withLatestFrom(Observable<U> const& second, F selector) const
{
    using R = detail::ResultOf<F, T, U>;
    return detail::withLatestFrom<T, U, R>(*this, second, std::function<R(T const&, U const&)>(std::move(selector)));
}

template<class T>
Observable<T> Observable<T>::startWith(T value) const
{
    // just sends the value and then completes, and that completion makes concat subscribe to this
    // stream. So the value comes out before this stream has been started at all.
    return Observable<T>::just(std::move(value)).concat(*this);
}

template<class T>
Observable<T> Observable<T>::concat(Observable const& next) const
{
    return create([first = *this, next](Observer<T> const& observer) {
        // Created before the first subscription because first may complete while it is still being
        // subscribed, as just and from do. The completion closure then needs a place for the
        // second subscription although firstSubscription does not exist yet.
        SerialDisposable second;
        // Values and errors pass straight through, but completion does not: it starts next, whose
        // own completion ends the result. An error in first goes out at once without starting
        // next.
        auto firstSubscription = first.subscribe(detail::makeObserver<T>(
            [observer](T const& value) { observer.onNext(value); },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [observer, next, second] { second.setDisposable(next.subscribe(observer)); }));
        // Holds both, so disposing works whichever of the two streams is running.
        return Disposable(CompositeDisposable { firstSubscription, second });
    });
}

namespace detail {

/// Whether every source but `index` has completed (all of them, for an index past the end).
template<size_t N>
bool othersDone(std::array<bool, N> const& done, size_t index)
{
    // With done = {true, false, true}, index 1 gives true and index 0 gives false, because entry 1
    // is still open. Index 3 skips nothing, so all three entries must be set.
    for (size_t other = 0; other < N; ++other) {
        if (other != index && !done[other])
            return false;
    }
    return true;
}

// type_identity_t keeps the selector out of template argument deduction: Ts comes from the sources
// alone, and a lambda or a function can then convert to the std::function. The index_sequence
// supplies I, which lets the pack expansions below walk the tuples by position.
template<class R, class... Ts, size_t... I>
Observable<R> combineLatest(std::type_identity_t<std::function<R(Ts const&...)>> selector, std::index_sequence<I...>, Observable<Ts> const&... sources)
{
    // The sources are copied into a tuple, so the result can be subscribed to later, after the
    // caller's own stream objects are gone.
    return Observable<R>::create([selector = std::move(selector), sources = std::make_tuple(sources...)](Observer<R> const& observer) {
        struct State {
            std::tuple<std::optional<Ts>...> latest;
            std::array<bool, sizeof...(Ts)> done {};
            std::function<R(Ts const&...)> selector;
        };
        // One state per subscription, shared by the observers of all sources. The selector is
        // copied in as well, so a selector that keeps state in its own members starts afresh for
        // each subscriber.
        auto state = std::make_shared<State>(State { {}, {}, selector });
        CompositeDisposable group;
        // The index arrives as a type, since std::get and tuple_element_t need it at compile time.
        auto subscribeOne = [&]<size_t Index>(std::integral_constant<size_t, Index>) {
            using E = std::tuple_element_t<Index, std::tuple<Ts...>>;
            group.insert(std::get<Index>(sources).subscribe(makeObserver<E>(
                [observer, state](E const& value) {
                    // Stored before the test, so that the value filling the last gap already
                    // emits. With a = from {1, 2} and b = from {10, 20}, a runs out first while b
                    // has nothing, then b gives (2, 10) and (2, 20); a's 1 never reaches the
                    // selector.
                    std::get<Index>(state->latest) = value;
                    if ((std::get<I>(state->latest).has_value() && ...))
                        emitResult(observer, [&] { return state->selector(*std::get<I>(state->latest)...); });
                    else if (othersDone(state->done, Index))
                        observer.onCompleted(); // a source that ended without a value: nothing can ever combine
                },
                [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                [observer, state] {
                    state->done[Index] = true;
                    // The index is one past the last, so othersDone skips none and the result ends
                    // with the last source. Until then a completed source's latest value goes on
                    // combining with new values of the others.
                    if (othersDone(state->done, sizeof...(Ts)))
                        observer.onCompleted();
                })));
        };
        (subscribeOne(std::integral_constant<size_t, I>()), ...);
        // If an error or an early completion stopped the observer while the sources were being
        // subscribed, the later ones were subscribed all the same. Returning the group lets the
        // sink dispose them all.
        return Disposable(group);
    });
}

// Same shape as combineLatest above, but each source has a queue instead of one slot, so no value
// is overwritten: it waits until all other queues hold one too.
template<class R, class... Ts, size_t... I>
Observable<R> zip(std::type_identity_t<std::function<R(Ts const&...)>> selector, std::index_sequence<I...>, Observable<Ts> const&... sources)
{
    return Observable<R>::create([selector = std::move(selector), sources = std::make_tuple(sources...)](Observer<R> const& observer) {
        struct State {
            std::tuple<std::deque<Ts>...> queues;
            std::array<bool, sizeof...(Ts)> done {};
            std::function<R(Ts const&...)> selector;
        };
        auto state = std::make_shared<State>(State { {}, {}, selector });
        CompositeDisposable group;
        auto subscribeOne = [&]<size_t Index>(std::integral_constant<size_t, Index>) {
            using E = std::tuple_element_t<Index, std::tuple<Ts...>>;
            group.insert(std::get<Index>(sources).subscribe(makeObserver<E>(
                [observer, state](E const& value) {
                    std::get<Index>(state->queues).push_back(value);
                    if ((!std::get<I>(state->queues).empty() && ...)) {
                        // The front values are moved out and popped before the selector and the
                        // observer run, so an event that arrives from inside them finds the queues
                        // already advanced. With a's queue at {1, 2, 3}, b's 10 makes (1, 10) and
                        // leaves {2, 3}.
                        auto values = std::make_tuple(std::move(std::get<I>(state->queues).front())...);
                        (std::get<I>(state->queues).pop_front(), ...);
                        emitResult(observer, [&] { return std::apply(state->selector, values); });
                    } else if (othersDone(state->done, Index)) {
                        // If a sends 1 and completes, b's 10 still pairs with it. The result stays
                        // open after that pair and ends at b's next value, or when b completes.
                        observer.onCompleted(); // the others ended and have nothing left to pair with this
                    }
                },
                [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                [observer, state] {
                    state->done[Index] = true;
                    // Values may still be queued here, but at least one queue is empty after every
                    // event, so with all sources done nothing more can pair.
                    if (othersDone(state->done, sizeof...(Ts)))
                        observer.onCompleted();
                })));
        };
        (subscribeOne(std::integral_constant<size_t, I>()), ...);
        return Disposable(group);
    });
}

// For a number of sources known only at run time. They all share the type T, so vectors and a
// captured index take the place of the tuple and the compile-time indexes, and counters take the
// place of the scans.
template<class T, class R>
Observable<R> combineLatestAll(std::vector<Observable<T>> sources, std::function<R(std::vector<T> const&)> selector)
{
    return Observable<R>::create([sources = std::move(sources), selector = std::move(selector)](Observer<R> const& observer) {
        // Without this branch an empty list would subscribe to nothing, and no event could ever
        // complete the result.
        if (sources.empty()) {
            // The combination of no inputs: one value, computed from none.
            emitResult(observer, [&] { return selector(std::vector<T>()); });
            observer.onCompleted();
            return Disposable();
        }
        struct State {
            std::vector<std::optional<T>> latest;
            std::vector<bool> done;
            // How many sources have not sent a value yet. It starts at the number of sources and
            // is lowered once per source.
            size_t missing = 0;
            // Kept equal to the number of true entries in done.
            size_t doneCount = 0;
            std::function<R(std::vector<T> const&)> selector;
        };
        auto state = std::make_shared<State>(
            State { std::vector<std::optional<T>>(sources.size()), std::vector<bool>(sources.size()), sources.size(), 0, selector });
        CompositeDisposable group;
        for (size_t index = 0; index < sources.size(); ++index) {
            group.insert(sources[index].subscribe(makeObserver<T>(
                [observer, state, index](T const& value) {
                    // Only a source's first value lowers the count. This has to be asked before
                    // the slot is filled, or missing would never fall.
                    if (!state->latest[index])
                        --state->missing;
                    state->latest[index] = value;
                    // The sender may itself be marked done, so the test below takes it out of
                    // doneCount to count only the others. With three sources and doneCount at 2, a
                    // value from the third gives 2 - 0 == 2: the remaining gap can no longer be
                    // filled, and the result ends.
                    if (state->missing > 0) {
                        // A source that ended without a value: nothing can ever combine.
                        if (state->doneCount - (state->done[index] ? 1 : 0) == state->latest.size() - 1)
                            observer.onCompleted();
                        return;
                    }
                    // missing is 0 from here on, so every optional holds a value. The selector
                    // gets a fresh vector in the order of the list, not in the order of arrival.
                    std::vector<T> values;
                    values.reserve(state->latest.size());
                    for (auto const& latest : state->latest)
                        values.push_back(*latest);
                    emitResult(observer, [&] { return state->selector(values); });
                },
                [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                [observer, state, index] {
                    // doneCount is a plain counter, so a repeated completion of one source would
                    // count for another and end the result too early. The flag prevents that.
                    if (state->done[index])
                        return;
                    state->done[index] = true;
                    if (++state->doneCount == state->latest.size())
                        observer.onCompleted();
                })));
        }
        return Disposable(group);
    });
}

// With its types written out, as in makeTuple<A, B, Rest...>, this is a plain function that
// converts to the std::function selector.
template<class... Ts>
std::tuple<Ts...> makeTuple(Ts const&... values)
{
    return std::tuple<Ts...>(values...);
}

}

/// The selector's result over the latest values of all sources, each time any of them emits
/// (once every source has emitted). Completes when all sources have completed, or as soon as
/// it never can emit again: a source sends while every other has completed, one of them
/// without a value.
template<class A, class B, class F>
    requires std::invocable<F&, A const&, B const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B>>(std::move(selector), std::index_sequence_for<A, B>(), a, b);
}
// The constraint also sorts out the overloads. A last argument that cannot be called with the
// sources' values removes this form, so combineLatest(a, b, c, d) on four streams goes to the
// tuple form instead of taking d for a selector.
template<class A, class B, class C, class F>
    requires std::invocable<F&, A const&, B const&, C const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B, C>>(std::move(selector), std::index_sequence_for<A, B, C>(), a, b, c);
}
template<class A, class B, class C, class D, class F>
    requires std::invocable<F&, A const&, B const&, C const&, D const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, Observable<D> const& d, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B, C, D>>(std::move(selector), std::index_sequence_for<A, B, C, D>(),
        a, b, c, d);
}
template<class A, class B, class C, class D, class E, class F>
    requires std::invocable<F&, A const&, B const&, C const&, D const&, E const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, Observable<D> const& d,
    Observable<E> const& e, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B, C, D, E>>(std::move(selector),
        std::index_sequence_for<A, B, C, D, E>(), a, b, c, d, e);
}
// The source types go from E to G because F is the selector.
template<class A, class B, class C, class D, class E, class G, class F>
    requires std::invocable<F&, A const&, B const&, C const&, D const&, E const&, G const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, Observable<D> const& d,
    Observable<E> const& e, Observable<G> const& g, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B, C, D, E, G>>(std::move(selector),
        std::index_sequence_for<A, B, C, D, E, G>(), a, b, c, d, e, g);
}
template<class A, class B, class C, class D, class E, class G, class H, class F>
    requires std::invocable<F&, A const&, B const&, C const&, D const&, E const&, G const&, H const&>
auto combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, Observable<D> const& d,
    Observable<E> const& e, Observable<G> const& g, Observable<H> const& h, F selector)
{
    return detail::combineLatest<detail::ResultOf<F, A, B, C, D, E, G, H>>(std::move(selector),
        std::index_sequence_for<A, B, C, D, E, G, H>(), a, b, c, d, e, g, h);
}

/// combineLatest without a selector: tuples of the latest values.
template<class A, class B, class... Rest>
Observable<std::tuple<A, B, Rest...>> combineLatest(Observable<A> const& a, Observable<B> const& b, Observable<Rest> const&... rest)
{
    return detail::combineLatest<std::tuple<A, B, Rest...>>(detail::makeTuple<A, B, Rest...>, std::index_sequence_for<A, B, Rest...>(), a, b,
        rest...);
}

/// combineLatest over a list: vectors of the latest values, in the list's order; it ends as the
/// fixed-arity forms do. An empty list emits one combination of no values (the selector of an
/// empty vector) and completes, both at subscription.
template<class T>
Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources)
{
    // The selector returns its argument, so the output is a copy of the vector built for that
    // emission.
    return detail::combineLatestAll<T, std::vector<T>>(std::move(sources), [](std::vector<T> const& values) { return values; });
}
// The selector takes the whole vector as its one argument, so the length of the list does not
// affect its signature.
template<class T, class F>
auto combineLatest(std::vector<Observable<T>> sources, F selector)
{
    return detail::combineLatestAll<T, detail::ResultOf<F, std::vector<T>>>(std::move(sources), std::move(selector));
}

/// Pairs the n-th values of all sources. Completes when every source has completed, or when a
/// source sends a value that can never be paired (every other source has completed and has
/// none left); a completed source's unpaired values still pair with later ones.
template<class A, class B, class F>
    requires std::invocable<F&, A const&, B const&>
auto zip(Observable<A> const& a, Observable<B> const& b, F selector)
{
    return detail::zip<detail::ResultOf<F, A, B>>(std::move(selector), std::index_sequence_for<A, B>(), a, b);
}
// Constrained like combineLatest: without the invocable test, zip(a, b, c) on three streams would
// also match the two-source form with c as the selector.
template<class A, class B, class C, class F>
    requires std::invocable<F&, A const&, B const&, C const&>
auto zip(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, F selector)
{
    return detail::zip<detail::ResultOf<F, A, B, C>>(std::move(selector), std::index_sequence_for<A, B, C>(), a, b, c);
}
template<class A, class B, class C, class D, class F>
    requires std::invocable<F&, A const&, B const&, C const&, D const&>
auto zip(Observable<A> const& a, Observable<B> const& b, Observable<C> const& c, Observable<D> const& d, F selector)
{
    return detail::zip<detail::ResultOf<F, A, B, C, D>>(std::move(selector), std::index_sequence_for<A, B, C, D>(), a, b, c, d);
}
template<class A, class B, class... Rest>
Observable<std::tuple<A, B, Rest...>> zip(Observable<A> const& a, Observable<B> const& b, Observable<Rest> const&... rest)
{
    return detail::zip<std::tuple<A, B, Rest...>>(detail::makeTuple<A, B, Rest...>, std::index_sequence_for<A, B, Rest...>(), a, b, rest...);
}

/// All values of all sources as they come; completes when all have completed.
template<class T>
Observable<T> merge(std::vector<Observable<T>> sources)
{
    // from turns the list into a stream whose values are themselves streams, and flatMap with a
    // function that returns its argument joins them. An empty list gives flatMap only a
    // completion.
    return Observable<Observable<T>>::from(std::move(sources)).flatMap([](Observable<T> const& source) { return source; });
}
template<class T, class... Rest>
Observable<T> merge(Observable<T> const& first, Rest const&... rest)
{
    // Each further argument is turned into an Observable<T>, so it need not have that exact type,
    // only one that converts to it.
    return merge(std::vector<Observable<T>> { first, Observable<T>(rest)... });
}

/// The sources one after another.
template<class T>
Observable<T> concat(std::vector<Observable<T>> sources)
{
    // Differs from merge only in concatMap, which starts a stream once the one before it has
    // completed. The order of the list therefore decides the order of the output.
    return Observable<Observable<T>>::from(std::move(sources)).concatMap([](Observable<T> const& source) { return source; });
}
template<class T, class... Rest>
Observable<T> concat(Observable<T> const& first, Rest const&... rest)
{
    return concat(std::vector<Observable<T>> { first, Observable<T>(rest)... });
}

}

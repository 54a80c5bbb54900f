// Transforming.h - operators on one stream. Included by Observable.h only.
#pragma once

#include <deque>

namespace rx {

// The closures are type-erased at the operator's door, so that each operator body is compiled
// once per element type and not once per closure.

namespace detail {

// Builds the operators that transform, filter, flatten, limit, observe and recover one stream. For
// the transforms that take a closure, the member template wraps it in std::function and hands over
// to a detail function, which subscribes to the source inside create; counters, flags and queues
// therefore belong to a single subscription. Closures that yield a result run through attempt or
// emitResult with the observer, and an empty result stops work on that value. The flattening
// operators and retry put an empty slot in place before they subscribe, because a stream may end
// during its own subscribe.
template<class T, class U>
Observable<U> map(Observable<T> const& source, std::function<U(T const&)> transform)
{
    return Observable<U>::create([source, transform = std::move(transform)](Observer<U> const& observer) {
        // Each subscribe copies transform anew, so counters that a functor holds by value start
        // afresh for each subscriber.
        return source.subscribe(detail::forwardTo<T>(observer, [observer, transform](T const& value) mutable {
            detail::emitResult(observer, [&] { return transform(value); });
        }));
    });
}

}

template<class T>
template<class F>
auto Observable<T>::map(F transform) const
{
    using U = detail::ResultOf<F, T>;
    return detail::map<T, U>(*this, std::function<U(T const&)>(std::move(transform)));
}

namespace detail {

template<class T>
Observable<T> filter(Observable<T> const& source, std::function<bool(T const&)> predicate)
{
    return Observable<T>::create([source, predicate = std::move(predicate)](Observer<T> const& observer) {
        return source.subscribe(detail::forwardTo<T>(observer, [observer, predicate](T const& value) mutable {
            auto pass = detail::attempt<bool>(observer, [&] { return static_cast<bool>(predicate(value)); });
            if (pass && *pass)
                observer.onNext(value);
        }));
    });
}

}

template<class T>
template<class F>
Observable<T> Observable<T>::filter(F predicate) const
{
    return detail::filter<T>(*this, std::function<bool(T const&)>(std::move(predicate)));
}

namespace detail {

template<class T, class U>
Observable<U> compactMap(Observable<T> const& source, std::function<std::optional<U>(T const&)> transform)
{
    return Observable<U>::create([source, transform = std::move(transform)](Observer<U> const& observer) {
        return source.subscribe(detail::forwardTo<T>(observer, [observer, transform](T const& value) mutable {
            auto result = detail::attempt<std::optional<U>>(observer, [&] { return transform(value); });
            // An empty result means attempt got no answer, an empty *result that transform left
            // the value out; neither is sent on.
            if (result && *result)
                observer.onNext(**result);
        }));
    });
}

}

// The closure has to return a type with a value_type, such as std::optional: one that gives
// std::optional<int> makes an Observable<int>.
template<class T>
template<class F>
auto Observable<T>::compactMap(F transform) const
{
    using U = typename detail::ResultOf<F, T>::value_type;
    return detail::compactMap<T, U>(*this, std::function<std::optional<U>(T const&)>(std::move(transform)));
}

namespace detail {

// Sends each running result but not the seed: with seed 10, addition and the values 1, 2 and 3 it
// sends 11, 13 and 16.
template<class T, class S>
Observable<S> scan(Observable<T> const& source, S seed, std::function<S(S const&, T const&)> accumulator)
{
    return Observable<S>::create([source, seed, accumulator](Observer<S> const& observer) {
        return source.subscribe(detail::forwardTo<T>(observer, [observer, accumulator, state = seed](T const& value) mutable {
            auto next = detail::attempt<S>(observer, [&] { return accumulator(state, value); });
            if (!next)
                return;
            state = std::move(*next);
            observer.onNext(state);
        }));
    });
}

}

template<class T>
template<class S, class F>
Observable<S> Observable<T>::scan(S seed, F accumulator) const
{
    return detail::scan<T, S>(*this, std::move(seed), std::function<S(S const&, T const&)>(std::move(accumulator)));
}

namespace detail {

/// Subscribes `inner` into a fresh slot of `group`, so that an inner stream that ends during
/// its own subscribe still finds its slot. Gives the slot's key.
template<class U>
std::optional<CompositeDisposable::Key> subscribeInto(CompositeDisposable const& group, Observable<U> const& inner,
    std::function<Observer<U>(CompositeDisposable::Key)> const& makeObserver)
{
    SerialDisposable slot;
    auto key = group.insert(slot);
    // With no key the group did not take the slot, so the inner stream is not subscribed at all.
    if (!key)
        return std::nullopt;
    slot.setDisposable(inner.subscribe(makeObserver(*key)));
    return key;
}

}

namespace detail {

template<class T, class U>
Observable<U> flatMap(Observable<T> const& source, std::function<Observable<U>(T const&)> transform)
{
    return Observable<U>::create([source, transform = std::move(transform)](Observer<U> const& observer) {
        struct State {
            CompositeDisposable group;
            size_t active = 1; // the outer stream counts as one
        };
        auto state = std::make_shared<State>();
        // Each completed stream, outer or inner, takes one off. If the outer stream sends two
        // values, active is raised twice from its initial 1; the outer end and the two inner ends
        // then bring it to 0, whatever their order.
        auto finishOne = [observer, state] {
            if (--state->active == 0)
                observer.onCompleted();
        };
        auto outer = source.subscribe(detail::makeObserver<T>(
            [observer, transform, state, finishOne](T const& value) mutable {
                auto inner = detail::attempt<Observable<U>>(observer, [&] { return Observable<U>(transform(value)); });
                if (!inner)
                    return;
                // Counted before the subscribe: an inner stream that completes inside it would
                // otherwise bring active from 1 to 0 and complete the result while the outer
                // stream still runs.
                ++state->active;
                detail::subscribeInto<U>(state->group, *inner, [observer, state, finishOne](CompositeDisposable::Key key) {
                    return detail::makeObserver<U>(
                        [observer](U const& value) { observer.onNext(value); },
                        [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                        [state, finishOne, key] {
                            state->group.remove(key);
                            finishOne();
                        });
                });
            },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            finishOne));
        state->group.insert(outer);
        return Disposable(state->group);
    });
}

template<class T, class U>
Observable<U> flatMapLatest(Observable<T> const& source, std::function<Observable<U>(T const&)> transform)
{
    return Observable<U>::create([source, transform = std::move(transform)](Observer<U> const& observer) {
        struct State {
            SerialDisposable inner;
            uint64_t generation = 0;
            bool innerActive = false;
            bool outerDone = false;
        };
        auto state = std::make_shared<State>();
        auto outer = source.subscribe(detail::makeObserver<T>(
            [observer, transform, state](T const& value) mutable {
                auto inner = detail::attempt<Observable<U>>(observer, [&] { return Observable<U>(transform(value)); });
                if (!inner)
                    return;
                // Marks this inner stream as the current one; its callbacks compare their copy
                // with the state, so late values and completions of a replaced stream are dropped.
                auto generation = ++state->generation;
                // Set before the subscribe, since an inner stream that completes inside it clears
                // the flag; set afterwards, it could stay true and keep the result from
                // completing.
                state->innerActive = true;
                SerialDisposable slot;
                state->inner.setDisposable(slot); // ends the previous inner stream
                // Fills the stream's own slot and not state->inner: if a newer value arrives
                // during this subscribe, the older stream must not take the newer one's place.
                slot.setDisposable(inner->subscribe(detail::makeObserver<U>(
                    [observer, state, generation](U const& value) {
                        if (state->generation == generation)
                            observer.onNext(value);
                    },
                    [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                    [observer, state, generation] {
                        if (state->generation != generation)
                            return;
                        state->innerActive = false;
                        // Completion needs both ends: whichever of the outer and the current inner
                        // stream finishes last completes the result.
                        if (state->outerDone)
                            observer.onCompleted();
                    })));
            },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [observer, state] {
                state->outerDone = true;
                if (!state->innerActive)
                    observer.onCompleted();
            }));
        return Disposable(CompositeDisposable { outer, state->inner });
    });
}

// Runs one inner stream at a time and queues the values that come meanwhile. If b and c arrive
// while the stream for a runs, b starts when that stream completes, and c when the stream for b
// does.
template<class T, class U>
Observable<U> concatMap(Observable<T> const& source, std::function<Observable<U>(T const&)> transform)
{
    return Observable<U>::create([source, transform = std::move(transform)](Observer<U> const& observer) {
        struct State {
            std::function<Observable<U>(T const&)> transform;
            Observer<U> observer;
            SerialDisposable inner;
            std::deque<T> waiting;
            bool innerActive = false;
            bool outerDone = false;

            static void start(std::shared_ptr<State> const& state, T const& value)
            {
                auto inner = detail::attempt<Observable<U>>(state->observer, [&] { return state->transform(value); });
                if (!inner)
                    return;
                // Must be true before the subscribe: a stream that completes inside it calls
                // finished, which clears the flag and may already start the next value.
                state->innerActive = true;
                SerialDisposable slot;
                state->inner.setDisposable(slot);
                // The state owns the inner subscription, which may in turn hold these callbacks; a
                // strong pointer in them could close a cycle and keep both alive.
                std::weak_ptr<State> weak = state;
                auto observer = state->observer;
                slot.setDisposable(inner->subscribe(detail::makeObserver<U>(
                    [observer](U const& value) { observer.onNext(value); },
                    [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
                    [weak] {
                        if (auto state = weak.lock())
                            finished(state);
                    })));
            }
            static void finished(std::shared_ptr<State> const& state)
            {
                state->innerActive = false;
                if (!state->waiting.empty()) {
                    // Moved out before pop_front, because start takes a reference and the queue's
                    // element is gone by then.
                    T next = std::move(state->waiting.front());
                    state->waiting.pop_front();
                    start(state, next);
                } else if (state->outerDone) {
                    state->observer.onCompleted();
                }
            }
        };
        auto state = std::make_shared<State>();
        state->transform = transform;
        state->observer = observer;
        auto outer = source.subscribe(detail::makeObserver<T>(
            [state](T const& value) {
                if (state->innerActive)
                    state->waiting.push_back(value);
                else
                    State::start(state, value);
            },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [state] {
                state->outerDone = true;
                if (!state->innerActive && state->waiting.empty())
                    state->observer.onCompleted();
            }));
        // The state lives as long as the subscription.
        return Disposable(CompositeDisposable { outer, state->inner, Disposable::create([state] {}) });
    });
}

template<class T>
Observable<T> distinctUntilChanged(Observable<T> const& source, std::function<bool(T const&, T const&)> equal)
{
    return Observable<T>::create([source, equal = std::move(equal)](Observer<T> const& observer) {
        // last holds the latest value sent on, not the latest received. If equal accepts a
        // difference of up to 5, then of 10, 13 and 16 it sends 10 and 16, as 16 is compared with
        // 10.
        return source.subscribe(detail::forwardTo<T>(observer, [observer, equal, last = std::optional<T>()](T const& value) mutable {
            if (last) {
                auto same = detail::attempt<bool>(observer, [&] { return static_cast<bool>(equal(*last, value)); });
                if (!same || *same)
                    return;
            }
            last = value;
            observer.onNext(value);
        }));
    });
}

}

template<class T>
template<class F>
auto Observable<T>::flatMap(F transform) const
{
    using U = detail::ElementOf<detail::ResultOf<F, T>>;
    return detail::flatMap<T, U>(*this, std::function<Observable<U>(T const&)>(std::move(transform)));
}

template<class T>
template<class F>
auto Observable<T>::flatMapLatest(F transform) const
{
    using U = detail::ElementOf<detail::ResultOf<F, T>>;
    return detail::flatMapLatest<T, U>(*this, std::function<Observable<U>(T const&)>(std::move(transform)));
}

template<class T>
template<class F>
auto Observable<T>::concatMap(F transform) const
{
    using U = detail::ElementOf<detail::ResultOf<F, T>>;
    return detail::concatMap<T, U>(*this, std::function<Observable<U>(T const&)>(std::move(transform)));
}

// Needs an operator== for T. Repeats are dropped only when adjacent, so 1, 1, 2, 1 gives 1, 2, 1.
template<class T>
Observable<T> Observable<T>::distinctUntilChanged() const
{
    return detail::distinctUntilChanged<T>(*this, [](T const& a, T const& b) { return a == b; });
}

template<class T>
template<class F>
Observable<T> Observable<T>::distinctUntilChanged(F equal) const
{
    return detail::distinctUntilChanged<T>(*this, std::function<bool(T const&, T const&)>(std::move(equal)));
}

template<class T>
Observable<T> Observable<T>::skip(size_t count) const
{
    return create([source = *this, count](Observer<T> const& observer) {
        // The count is copied for each subscription. With count 2, the values 5, 6, 7 and 8 give 7
        // and 8.
        return source.subscribe(detail::forwardTo<T>(observer, [observer, remaining = count](T const& value) mutable {
            if (remaining > 0)
                --remaining;
            else
                observer.onNext(value);
        }));
    });
}

template<class T>
Observable<T> Observable<T>::take(size_t count) const
{
    // The closure below completes only after it has sent a value, so a count of zero needs its own
    // answer.
    if (count == 0)
        return empty();
    return create([source = *this, count](Observer<T> const& observer) {
        return source.subscribe(detail::forwardTo<T>(observer, [observer, remaining = count](T const& value) mutable {
            if (remaining == 0)
                return;
            // Lowered before onNext, so that a value which arrives while the observer is still
            // handling this one sees the new count. With count 1 such a value finds 0 and is
            // dropped.
            --remaining;
            observer.onNext(value);
            if (remaining == 0)
                observer.onCompleted();
        }));
    });
}

template<class T>
template<class U>
Observable<T> Observable<T>::takeUntil(Observable<U> const& other) const
{
    return create([source = *this, other](Observer<T> const& observer) {
        // Subscribed ahead of the source, so a stop value sent during this subscribe comes before
        // the source is subscribed. A value or an error from other ends the result; its plain
        // completion does not.
        auto stop = other.subscribe(detail::makeObserver<U>(
            [observer](U const&) { observer.onCompleted(); },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [] {}));
        return Disposable(CompositeDisposable { stop, source.subscribe(observer) });
    });
}

template<class T>
Observable<T> Observable<T>::doOn(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError,
    std::function<void()> onCompleted, std::function<void()> onSubscribe, std::function<void()> onDispose) const
{
    return create([source = *this, onNext, onError, onCompleted, onSubscribe, onDispose](Observer<T> const& observer) {
        if (onSubscribe)
            onSubscribe();
        auto subscription = source.subscribe(detail::makeObserver<T>(
            [observer, onNext](T const& value) {
                if (onNext) {
                    try {
                        onNext(value);
                    } catch (...) {
                        // A throwing onNext hook turns into a stream error, and the value it was
                        // called with is not passed on.
                        observer.onError(std::current_exception());
                        return;
                    }
                }
                observer.onNext(value);
            },
            [observer, onError](std::exception_ptr error) {
                if (onError)
                    onError(error);
                observer.onError(std::move(error));
            },
            [observer, onCompleted] {
                if (onCompleted)
                    onCompleted();
                observer.onCompleted();
            }));
        if (!onDispose)
            return subscription;
        return Disposable::create([subscription, onDispose] {
            // The source is disposed first, so the hook runs after the subscription has been given
            // up.
            subscription.dispose();
            onDispose();
        });
    });
}

template<class T>
Observable<T> Observable<T>::doOnNext(std::function<void(T const&)> onNext) const
{
    return doOn(std::move(onNext));
}

template<class T>
Observable<T> Observable<T>::retry() const
{
    // The conversion gives the largest size_t, so in practice each error leads to another attempt.
    return retry(static_cast<size_t>(-1));
}

// The count includes the first subscribe: retry(3) subscribes up to three times and passes on the
// third error.
template<class T>
Observable<T> Observable<T>::retry(size_t maxAttemptCount) const
{
    return create([source = *this, maxAttemptCount](Observer<T> const& observer) {
        struct State {
            Observable<T> source;
            Observer<T> observer;
            SerialDisposable current;
            size_t attempts = 0;
            size_t maxAttempts = 0;

            static void attempt(std::shared_ptr<State> const& state)
            {
                ++state->attempts;
                SerialDisposable slot;
                state->current.setDisposable(slot);
                // current may hold these callbacks through the subscription, so they refer to the
                // state weakly to avoid a cycle.
                std::weak_ptr<State> weak = state;
                auto observer = state->observer;
                // A source that fails inside subscribe starts the next attempt before this call
                // returns. This attempt then fills its own slot, already replaced in current, and
                // so leaves the newer one in place.
                slot.setDisposable(state->source.subscribe(detail::makeObserver<T>(
                    [observer](T const& value) { observer.onNext(value); },
                    [observer, weak](std::exception_ptr error) {
                        auto state = weak.lock();
                        // With maxAttempts 3, errors at attempts 1 and 2 subscribe again and the
                        // error at 3 goes to the observer, as it does when the state is gone.
                        if (state && state->attempts < state->maxAttempts)
                            attempt(state);
                        else
                            observer.onError(std::move(error));
                    },
                    [observer] { observer.onCompleted(); })));
            }
        };
        auto state = std::make_shared<State>();
        state->source = source;
        state->observer = observer;
        state->maxAttempts = maxAttemptCount == 0 ? 1 : maxAttemptCount;
        State::attempt(state);
        // The empty disposable holds a strong pointer that outlasts this closure; without it the
        // weak pointers would expire and a later error would end the stream instead of starting a
        // new attempt.
        return Disposable(CompositeDisposable { state->current, Disposable::create([state] {}) });
    });
}

namespace detail {

template<class T>
Observable<T> catchError(Observable<T> const& source, std::function<Observable<T>(std::exception_ptr)> handler)
{
    return Observable<T>::create([source, handler = std::move(handler)](Observer<T> const& observer) {
        // Shared by the error callback and the returned group, so disposing the result also ends a
        // fallback stream that starts later.
        SerialDisposable fallback;
        auto first = source.subscribe(detail::makeObserver<T>(
            [observer](T const& value) { observer.onNext(value); },
            [observer, handler, fallback](std::exception_ptr error) mutable {
                auto next = detail::attempt<Observable<T>>(observer, [&] { return Observable<T>(handler(error)); });
                // The observer is subscribed directly, so an error in the fallback stream reaches
                // it without a second call to handler.
                if (next)
                    fallback.setDisposable(next->subscribe(observer));
            },
            [observer] { observer.onCompleted(); }));
        return Disposable(CompositeDisposable { first, fallback });
    });
}

}

template<class T>
template<class F>
Observable<T> Observable<T>::catchError(F handler) const
{
    return detail::catchError<T>(*this, std::function<Observable<T>(std::exception_ptr)>(std::move(handler)));
}

template<class T>
Observable<T> Observable<T>::catchErrorJustReturn(T value) const
{
    // The replacement is followed by completion: just sends one value and ends, so the failed
    // source is not resumed.
    return catchError([value = std::move(value)](std::exception_ptr) { return Observable<T>::just(value); });
}

// Errors are replaced before the stream is shared, so subscribers of the shared stream see the
// fallback value and not the error.
template<class T>
Observable<T> Observable<T>::asDriver(T onErrorJustReturn) const
{
    return catchErrorJustReturn(std::move(onErrorJustReturn)).shareReplay(1);
}

}

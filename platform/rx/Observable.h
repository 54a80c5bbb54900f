// Observable.h - cold streams and their operators, with the platform library's semantics:
// delivery is synchronous, on the thread that emits (the main thread in the app).
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Schedulers.h"
#include "platform/rx/Unit.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace rx {

class ActivityIndicator;
template<class T>
class Observable;

namespace detail {

/// What an observable runs for each subscription.
template<class T>
class Source {
public:
    virtual ~Source() = default;
    virtual Disposable subscribe(Observer<T> const& observer) = 0;
};

/// The element type of a stream-like value (an Observable, a subject, a control event).
template<class O>
using ElementOf = typename std::decay_t<O>::Element;

template<class F, class... Args>
using ResultOf = std::decay_t<std::invoke_result_t<F&, Args const&...>>;

template<class X>
concept ObserverLike = requires(X const& x) { x.asObserver(); };

}

/// A stream of values that ends with at most one error or completion. Cold: each subscription
/// runs the work again unless the stream is shared. A handle: copies are the same stream.
/// A default-constructed observable never emits.
template<class T>
class Observable {
public:
    using Element = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<detail::Source<T>> source)
        : source_(std::move(source))
    {
    }

    // Creation.

    /// Runs `subscribe(Observer<T> const&) -> Disposable` for each subscription. Events after
    /// the end, or after disposal, are dropped; the end disposes what `subscribe` returned.
    template<class F>
    static Observable create(F subscribe);
    static Observable just(T value);
    static Observable from(std::vector<T> values);
    static Observable empty();
    static Observable never();
    static Observable error(std::exception_ptr error);
    /// Calls `factory() -> Observable<T>` anew for each subscription.
    template<class F>
    static Observable deferred(F factory);

    // Subscribing.

    Disposable subscribe(Observer<T> const& observer) const;
    /// Closures may be empty. `onDisposed` runs when the subscription ends, by its end or by dispose().
    Disposable subscribe(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError = {},
        std::function<void()> onCompleted = {}, std::function<void()> onDisposed = {}) const;
    /// Sends every event to `target` (an observer, subject, relay, binder or control property).
    /// A target of another element type gets each value converted.
    template<detail::ObserverLike Target>
    Disposable bind(Target const& target) const;
    Disposable bind(std::function<void(T const&)> onNext) const;
    /// For outputs that cannot error: the same as bind.
    template<detail::ObserverLike Target>
    Disposable drive(Target const& target) const;
    Disposable drive(std::function<void(T const&)> onNext = {}, std::function<void()> onCompleted = {},
        std::function<void()> onDisposed = {}) const;

    Observable asObservable() const { return *this; }

    // Transforming. A closure that throws ends the stream with that error.

    template<class F>
    auto map(F transform) const;
    template<class F>
    Observable filter(F predicate) const;
    /// `transform` gives an optional; empty ones are dropped.
    template<class F>
    auto compactMap(F transform) const;
    template<class S, class F>
    Observable<S> scan(S seed, F accumulator) const;
    /// Merges the inner streams of all values.
    template<class F>
    auto flatMap(F transform) const;
    /// Follows the inner stream of the newest value only; the previous one is disposed.
    template<class F>
    auto flatMapLatest(F transform) const;
    /// Runs the inner streams one after another, in the order of the values.
    template<class F>
    auto concatMap(F transform) const;

    // Filtering.

    Observable distinctUntilChanged() const;
    /// `equal(a, b)` says whether `b` repeats `a`.
    template<class F>
    Observable distinctUntilChanged(F equal) const;
    Observable skip(size_t count) const;
    Observable take(size_t count) const;
    template<class U>
    Observable takeUntil(Observable<U> const& other) const;

    // Combining.

    /// Each value with the latest value of `second` (values before the first one of `second` are dropped).
    template<class U>
    Observable<U> withLatestFrom(Observable<U> const& second) const;
    template<class U, class F>
    auto withLatestFrom(Observable<U> const& second, F selector) const;
    Observable startWith(T value) const;
    Observable concat(Observable const& next) const;

    // Side effects and sharing.

    Observable doOn(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError = {},
        std::function<void()> onCompleted = {}, std::function<void()> onSubscribe = {},
        std::function<void()> onDispose = {}) const;
    Observable doOnNext(std::function<void(T const&)> onNext) const;
    /// One subscription to this stream for all observers while any is subscribed.
    Observable share() const;
    /// Like share(), and new observers get the last `count` values of the running subscription.
    Observable shareReplay(size_t count) const;
    /// Tracks the subscription in `indicator` (defined in ActivityIndicator.h).
    Observable trackActivity(ActivityIndicator const& indicator) const;
    /// Errors become `value`; shared with a replay of one, for an output bound to a view.
    Observable asDriver(T onErrorJustReturn) const;

    // Errors.

    /// Subscribes again after an error, `maxAttemptCount` subscriptions in all.
    Observable retry(size_t maxAttemptCount) const;
    Observable retry() const;
    /// Continues with `handler(error) -> Observable<T>` after an error.
    template<class F>
    Observable catchError(F handler) const;
    Observable catchErrorJustReturn(T value) const;

    // Time and threads, on the main queue.

    /// Delivers each event on a later turn of the main queue.
    Observable observeOn(MainScheduler const& scheduler) const;
    /// Subscribes on a later turn of the main queue.
    Observable subscribeOn(MainScheduler const& scheduler) const;
    /// A value once `dueTime` has passed without a newer one.
    Observable debounce(Duration dueTime) const;
    Observable debounce(double dueSeconds) const { return debounce(seconds(dueSeconds)); }
    /// The first value at once, then at most one per `dueTime` (the latest one if `latest`).
    Observable throttle(Duration dueTime, bool latest = true) const;
    Observable throttle(double dueSeconds, bool latest = true) const { return throttle(seconds(dueSeconds), latest); }
    /// Values and completion `dueTime` later; errors at once.
    Observable delay(Duration dueTime) const;
    Observable delay(double dueSeconds) const { return delay(seconds(dueSeconds)); }

private:
    std::shared_ptr<detail::Source<T>> source_;
};

template<class T>
Observable<std::decay_t<T>> just(T&& value)
{
    return Observable<std::decay_t<T>>::just(std::forward<T>(value));
}
template<class T>
Observable<T> from(std::vector<T> values)
{
    return Observable<T>::from(std::move(values));
}
template<class T, class... Ts>
Observable<T> of(T first, Ts... rest)
{
    return Observable<T>::from(std::vector<T> { std::move(first), T(std::move(rest))... });
}
template<class T>
Observable<T> empty()
{
    return Observable<T>::empty();
}
template<class T>
Observable<T> never()
{
    return Observable<T>::never();
}
template<class T>
Observable<T> error(std::exception_ptr error)
{
    return Observable<T>::error(std::move(error));
}
template<class F>
auto deferred(F factory)
{
    return Observable<detail::ElementOf<std::invoke_result_t<F&>>>::deferred(std::move(factory));
}

/// 0, 1, 2… every `period` on the main queue's clock.
Observable<int> interval(Duration period);
inline Observable<int> interval(double periodSeconds) { return interval(seconds(periodSeconds)); }
/// 0 once `dueTime` has passed, then completes.
Observable<int> timer(Duration dueTime);
inline Observable<int> timer(double dueSeconds) { return timer(seconds(dueSeconds)); }
/// 0 once `dueTime` has passed, then 1, 2… every `period`.
Observable<int> timer(Duration dueTime, Duration period);

}

#include "platform/rx/detail/Core.h"
#include "platform/rx/detail/Transforming.h"
#include "platform/rx/detail/Combining.h"
#include "platform/rx/detail/Sharing.h"
#include "platform/rx/detail/Timing.h"

// The element types nearly every screen streams (bool, int, text, taps) are compiled once, in
// platform/rx/CommonTypes.cpp, instead of in every file that uses them. PW_RX_OBSERVABLE_TYPE(extern, T)
// does the same for another type, with PW_RX_OBSERVABLE_TYPE(, T) in one source file that includes
// platform/rx/Rx.h.
#define PW_RX_OBSERVABLE_TYPE(EXTERN, T)  \
    EXTERN template class rx::Observer<T>; \
    EXTERN template class rx::Observable<T>;

PW_RX_OBSERVABLE_TYPE(extern, bool)
PW_RX_OBSERVABLE_TYPE(extern, int)
PW_RX_OBSERVABLE_TYPE(extern, std::string)
PW_RX_OBSERVABLE_TYPE(extern, rx::Unit)

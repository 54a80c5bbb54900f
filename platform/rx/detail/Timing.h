// Timing.h - the main queue's threads and clock in streams. Included by Observable.h only.
#pragma once

namespace rx {

// Moves a stream's events or its subscription to the main queue, or holds events back on a timer.
// Each operator wraps the source in create, so its timers, pending value and flags are made anew
// for each subscription. In the timed operators the source callbacks and the timer closures share
// that state without a lock, so they must not run at the same time. Values and completion may wait
// for a timer there, while errors go straight through.
template<class T>
Observable<T> Observable<T>::observeOn(MainScheduler const&) const
{
    return create([source = *this](Observer<T> const& observer) {
        // Queued events hold the sink only: once disposed it drops them and has released the closures.
        return source.subscribe(detail::makeObserver<T>(
            [observer](T const& value) { detail::scheduleOnMain([observer, value] { observer.onNext(value); }); },
            [observer](std::exception_ptr error) { detail::scheduleOnMain([observer, error] { observer.onError(error); }); },
            [observer] { detail::scheduleOnMain([observer] { observer.onCompleted(); }); }));
    });
}

template<class T>
Observable<T> Observable<T>::subscribeOn(MainScheduler const&) const
{
    return create([source = *this](Observer<T> const& observer) {
        SerialDisposable subscription;
        detail::scheduleOnMain([source, observer, subscription] {
            // The handle is returned before the queued work runs, so a caller may have disposed it
            // by now; then the source is never subscribed.
            if (!subscription.isDisposed())
                subscription.setDisposable(source.subscribe(observer));
        });
        return Disposable(subscription);
    });
}

template<class T>
Observable<T> Observable<T>::debounce(Duration dueTime) const
{
    return create([source = *this, dueTime](Observer<T> const& observer) {
        struct State {
            SerialDisposable timer;
            std::optional<T> pending;
        };
        auto state = std::make_shared<State>();
        auto subscription = source.subscribe(detail::makeObserver<T>(
            [observer, state, dueTime](T const& value) {
                // Each value replaces the pending one and restarts the timer. With a dueTime of
                // 300 ms and values at 0, 100 and 200 ms, only the third is sent, at 500 ms.
                state->pending = value;
                state->timer.setDisposable(detail::scheduleAfter(dueTime, [observer, state] {
                    if (auto value = std::exchange(state->pending, std::nullopt))
                        observer.onNext(*value);
                }));
            },
            [observer, state](std::exception_ptr error) {
                // Emptied so that a timer which still fires finds nothing to send after the error.
                state->pending.reset();
                observer.onError(std::move(error));
            },
            [observer, state] {
                // A held value is sent at once, ahead of completion, and taking it out leaves
                // nothing for the timer.
                if (auto value = std::exchange(state->pending, std::nullopt))
                    observer.onNext(*value);
                observer.onCompleted();
            }));
        return Disposable(CompositeDisposable { subscription, state->timer });
    });
}

template<class T>
Observable<T> Observable<T>::throttle(Duration dueTime, bool latest) const
{
    return create([source = *this, dueTime, latest](Observer<T> const& observer) {
        struct State {
            SerialDisposable timer;
            std::optional<T> pending;
            std::optional<std::chrono::system_clock::time_point> lastSent;
            bool completed = false;
            bool waiting = false;
        };
        auto state = std::make_shared<State>();
        auto send = [observer, state](T const& value) {
            state->pending.reset();
            state->lastSent = detail::now();
            observer.onNext(value);
        };
        auto subscription = source.subscribe(detail::makeObserver<T>(
            [observer, state, dueTime, latest, send](T const& value) {
                auto now = detail::now();
                // Time left in the window: with a dueTime of 1000 ms and a send 300 ms ago it is
                // 700 ms. Before the first send it is zero, so the first value passes at once.
                auto left = state->lastSent ? dueTime - (now - *state->lastSent) : Duration::zero();
                // A value that comes after the window but before a late timer has run must wait
                // too, or it would overtake the pending one.
                if (left <= Duration::zero() && !state->waiting) {
                    send(value);
                    return;
                }
                if (!latest)
                    return;
                state->pending = value;
                // One timer serves the window; later values only replace what it will send.
                if (state->waiting)
                    return;
                state->waiting = true;
                state->timer.setDisposable(detail::scheduleAfter(left, [observer, state, send] {
                    state->waiting = false;
                    if (auto value = std::exchange(state->pending, std::nullopt))
                        send(*value);
                    if (state->completed)
                        observer.onCompleted();
                }));
            },
            [observer, state](std::exception_ptr error) {
                state->pending.reset();
                observer.onError(std::move(error));
            },
            [observer, state] {
                // Completion is held while a timer waits, so that the pending value comes first.
                if (state->waiting)
                    state->completed = true;
                else
                    observer.onCompleted();
            }));
        return Disposable(CompositeDisposable { subscription, state->timer });
    });
}

template<class T>
Observable<T> Observable<T>::delay(Duration dueTime) const
{
    return create([source = *this, dueTime](Observer<T> const& observer) {
        CompositeDisposable timers;
        auto later = [timers, dueTime](std::function<void()> work) {
            SerialDisposable slot;
            auto key = timers.insert(slot);
            // Without a key nothing is scheduled, as the group could not cancel it.
            if (!key)
                return;
            slot.setDisposable(detail::scheduleAfter(dueTime, [timers, key, work = std::move(work)] {
                work();
                timers.remove(*key);
            }));
        };
        // Errors skip the delay and so pass values that still wait in timers.
        auto subscription = source.subscribe(detail::makeObserver<T>(
            [observer, later](T const& value) { later([observer, value] { observer.onNext(value); }); },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [observer, later] { later([observer] { observer.onCompleted(); }); }));
        return Disposable(CompositeDisposable { subscription, timers });
    });
}

}

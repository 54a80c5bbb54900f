// ActivityIndicator.h - the in-flight counter: "is anything of this kind loading?"
#pragma once

#include "platform/rx/Observable.h"

#include <memory>

namespace rx {

/// Counts tracked subscriptions in flight. A handle: copies share one counter.
class ActivityIndicator {
public:
    ActivityIndicator();

    /// False at first, true while any tracked subscription is in flight; repeats dropped.
    Observable<bool> asObservable() const;

    /// For trackActivity: one more, or one fewer, in flight.
    void increment() const;
    void decrement() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

template<class T>
Observable<T> Observable<T>::trackActivity(ActivityIndicator const& indicator) const
{
    return create([source = *this, indicator](Observer<T> const& observer) {
        indicator.increment();
        auto subscription = source.subscribe(observer);
        // Runs after the end has been delivered, or on dispose.
        return Disposable::create([subscription, indicator] {
            subscription.dispose();
            indicator.decrement();
        });
    });
}

}

// The main queue's timers as streams.
#include "platform/rx/Observable.h"

namespace rx {

// The first value comes after one full period, not on subscribing.
Observable<int> interval(Duration period) { return timer(period, period); }

Observable<int> timer(Duration dueTime)
{
    return Observable<int>::create([dueTime](Observer<int> const& observer) {
        // Disposing before the due time cancels both the value and the completion.
        return detail::scheduleAfter(dueTime, [observer] {
            observer.onNext(0);
            observer.onCompleted();
        });
    });
}

Observable<int> timer(Duration dueTime, Duration period)
{
    return Observable<int>::create([dueTime, period](Observer<int> const& observer) {
        // The counter lives in the closure built per subscription, so each subscriber counts from
        // 0.
        return detail::schedulePeriodic(dueTime, period, [observer, tick = 0]() mutable { observer.onNext(tick++); });
    });
}

}

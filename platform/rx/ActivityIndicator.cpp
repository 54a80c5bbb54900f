/*
 * Keeps the number of running subscriptions in a relay and derives the loading stream from it, so
 * a second overlapping start changes the count but emits nothing new.
 */
#include "platform/rx/ActivityIndicator.h"

#include "platform/rx/Subjects.h"

namespace rx {

struct ActivityIndicator::State {
    // Must stay declared before `loading`, whose initializer reads it.
    BehaviorRelay<int> count { 0 };
    Observable<bool> loading = count.map([](int count) { return count > 0; }).distinctUntilChanged();
};

ActivityIndicator::ActivityIndicator()
    : state_(std::make_shared<State>())
{
}

Observable<bool> ActivityIndicator::asObservable() const { return state_->loading; }

void ActivityIndicator::increment() const { state_->count.accept(state_->count.value() + 1); }

void ActivityIndicator::decrement() const { state_->count.accept(state_->count.value() - 1); }

}

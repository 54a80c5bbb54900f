// Binder.h - the observer side of a view property: sets it on the main thread.
#pragma once

#include "platform/rx/Observer.h"
#include "platform/rx/Schedulers.h"

#include <functional>
#include <memory>

namespace rx {

/// Sets a property of a weakly held target; once the target is gone, values are dropped.
/// Values that arrive off the main thread are posted to it. Errors and completion are ignored:
/// a binding only ever sets.
template<class T>
class Binder {
public:
    using Element = T;

    /// `setter(Target&, T const&)`.
    template<class Target, class Setter>
    Binder(std::weak_ptr<Target> target, Setter setter)
        : apply_(std::make_shared<std::function<void(T const&)>>(
              [target = std::move(target), setter = std::move(setter)](T const& value) mutable {
                  if (auto strong = target.lock())
                      setter(*strong, value);
              }))
    {
    }
    template<class Target, class Setter>
    Binder(std::shared_ptr<Target> const& target, Setter setter)
        : Binder(std::weak_ptr<Target>(target), std::move(setter))
    {
    }

    void onNext(T const& value) const
    {
        if (detail::isMainThread())
            (*apply_)(value);
        else
            detail::scheduleOnMain([apply = apply_, value] { (*apply)(value); });
    }
    void onError(std::exception_ptr) const { }
    void onCompleted() const { }

    Observer<T> asObserver() const
    {
        return Observer<T>([binder = *this](T const& value) { binder.onNext(value); });
    }

private:
    std::shared_ptr<std::function<void(T const&)>> apply_;
};

}

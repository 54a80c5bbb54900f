// ControlProperty.h - a control's value: a stream of its values and an observer that sets it.
#pragma once

#include "platform/rx/ControlEvent.h"

namespace rx {

/// The values of a control property (the current one first, then each change by the user),
/// and a setter as its observer side, so it can be both bound from and bound to.
template<class T>
class ControlProperty : public Observable<T> {
public:
    ControlProperty() = default;
    ControlProperty(Observable<T> values, Observer<T> valueSink)
        : Observable<T>(std::move(values))
        , valueSink_(std::move(valueSink))
    {
    }

    void onNext(T const& value) const { valueSink_.onNext(value); }
    Observer<T> asObserver() const { return valueSink_; }
    /// The changes only, without the current value.
    ControlEvent<T> changed() const { return ControlEvent<T>(this->skip(1)); }

private:
    Observer<T> valueSink_;
};

}

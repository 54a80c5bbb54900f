// ControlEvent.h - what a control reports (taps, edits) as a stream.
#pragma once

#include "platform/rx/Observable.h"

namespace rx {

/// A control's events; never errors. Usable wherever an Observable is.
template<class T>
class ControlEvent : public Observable<T> {
public:
    ControlEvent() = default;
    explicit ControlEvent(Observable<T> events)
        : Observable<T>(std::move(events))
    {
    }
};

}

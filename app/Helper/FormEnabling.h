// FormEnabling.h - when a form's buttons may be tapped.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"

namespace plenwick {

/// The latest verdict valid and no request in flight; repeats dropped, the latest replayed.
inline rx::Observable<bool> validAndIdle(rx::Observable<ValidationResult> const& verdicts, rx::Observable<bool> const& busy)
{
    return rx::combineLatest(verdicts, busy, [](ValidationResult const& verdict, bool inFlight) {
        return verdict.isValid() && !inFlight;
    })
        .distinctUntilChanged()
        .shareReplay(1);
}

/// No request in flight; repeats dropped, the latest replayed.
inline rx::Observable<bool> idle(rx::Observable<bool> const& busy)
{
    return busy.map([](bool inFlight) { return !inFlight; }).distinctUntilChanged().shareReplay(1);
}

}

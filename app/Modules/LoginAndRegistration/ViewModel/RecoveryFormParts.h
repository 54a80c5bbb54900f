// RecoveryFormParts.h - what the recovery forms' view models share: the enabling rules (beside
// FormEnabling.h's) and reading a text out of a reply's data.
#pragma once

#include "app/Helper/FormEnabling.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/json/Dict.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>

namespace plenwick::recovery {

/// Both verdicts valid and no request running; repeats dropped, the latest replayed.
inline rx::Observable<bool> bothValid(rx::Observable<ValidationResult> const& first, rx::Observable<ValidationResult> const& second,
    rx::Observable<bool> const& busy)
{
    return rx::combineLatest(first, second, busy,
        [](ValidationResult const& a, ValidationResult const& b, bool running) { return a.isValid() && b.isValid() && !running; })
        .distinctUntilChanged()
        .shareReplay(1);
}

/// The text under `key`, when the data is there and the value is text.
inline std::optional<std::string> textIn(std::optional<Dict> const& data, char const* key)
{
    return data ? dict::string(*data, key) : std::nullopt;
}

}

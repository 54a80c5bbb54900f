// UnlockUserIdViewModel.h - the unlock form: user ID and the e-mail or mobile channel.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class UnlockUserAPI;
class ValidationService;

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class UnlockUserIdViewModel {
public:
    struct Input {
        rx::Variable<bool> isEmailSelected;
        rx::Observable<std::string> userId;
        rx::Observable<std::string> email;
        rx::Observable<std::string> mobile;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<UnlockUserAPI> API;
        ValidationService const& validationService;
    };

    UnlockUserIdViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedUserId;
    rx::Observable<ValidationResult> validatedEmailId;
    rx::Observable<ValidationResult> validatedMobile;
    /// The user ID and the chosen channel's entry valid, and no request running.
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    /// The payload is the request's "id".
    rx::Observable<Reply<std::string>> submited;
    rx::Observable<bool> submiting;
    /// The channel choice (true: e-mail), which the screen sets.
    rx::Variable<bool> isEmailSelected;
};

}

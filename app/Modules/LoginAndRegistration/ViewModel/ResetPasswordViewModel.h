// ResetPasswordViewModel.h - the new password of a reset, typed twice.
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

class ForgotAPI;
class ValidationService;

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class ResetPasswordViewModel {
public:
    struct Input {
        rx::Observable<std::string> password;
        rx::Observable<std::string> confirmPassword;
        /// The reset's URL key, sent as "urlKey".
        rx::Variable<std::string> secretKey;
        rx::Variable<std::string> userId;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };

    ResetPasswordViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedPassword;
    /// Silent (failed, no message) while the confirmation is shorter than the password.
    rx::Observable<ValidationResult> validatedConfirmPassword;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<StatusReply> submited;
    rx::Observable<bool> submiting;
};

}

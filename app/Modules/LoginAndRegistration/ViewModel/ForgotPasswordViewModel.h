// ForgotPasswordViewModel.h - the forgot-password form: user ID and PAN.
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

struct ForgotPasswordOutcome {
    bool success = false;
    std::string message;
    std::optional<std::string> email;
    std::optional<std::string> secretKey;
    std::optional<std::string> urlKey;
    /// The user ID the request was sent for: the OTP screen continues with it.
    std::string userId;
    bool operator==(ForgotPasswordOutcome const&) const = default;
};

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class ForgotPasswordViewModel {
public:
    struct Input {
        rx::Observable<std::string> userId;
        rx::Observable<std::string> pan;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };

    ForgotPasswordViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedUserId;
    rx::Observable<ValidationResult> validatedPan;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ForgotPasswordOutcome> submited;
    rx::Observable<bool> submiting;
};

}

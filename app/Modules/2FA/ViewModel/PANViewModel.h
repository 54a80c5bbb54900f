// PANViewModel.h - the PAN step: the PAN rule and the verification.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"
#include "app/Modules/2FA/DataController/TwoFactorAuthenticationAPI.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// Verifies the typed PAN as the second factor of an OTP sign-in. The user ID and the OTP
/// sign-in's secret link are read from their variables at each tap. Replies are delivered on
/// the main thread; a newer tap replaces the delivery of a request still in flight. No output
/// errors.
class PANViewModel {
public:
    struct Input {
        rx::Observable<std::string> pan;
        rx::Variable<std::string> userId;
        rx::Variable<std::string> secretKey;
        rx::Observable<rx::Unit> verifyTaps;
    };
    struct Dependency {
        std::shared_ptr<TwoFactorAuthenticationAPI> API;
        ValidationService const& validationService;
    };

    PANViewModel(Input const& input, Dependency const& dependency);

    /// The PAN rule's result for each text.
    rx::Observable<ValidationResult> validatedPanNo;
    /// True while the PAN is valid and no verification is in flight; repeats dropped.
    rx::Observable<bool> verifyButtonEnabled;
    /// True while no verification is in flight; repeats dropped.
    rx::Observable<bool> otherButtonEnabled;
    /// Emits the outcome of each verification; not shared (the screen subscribes once).
    rx::Observable<TwoFactorReply> verified;
    /// True while a verification is in flight.
    rx::Observable<bool> verifying;
};

}

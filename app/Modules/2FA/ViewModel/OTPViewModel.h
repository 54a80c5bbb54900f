// OTPViewModel.h - the OTP step: the OTP rule, the verification and the resend.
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

/// Verifies the typed OTP of a pending sign-in and resends it on request. The user ID and
/// secret link are read from their variables at each tap. Replies are delivered on the main
/// thread; a newer tap replaces the delivery of a request still in flight. No output errors.
class OTPViewModel {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Variable<std::string> secretKey;
        rx::Variable<std::string> userId;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<TwoFactorAuthenticationAPI> API;
        ValidationService const& validationService;
    };

    OTPViewModel(Input const& input, Dependency const& dependency);

    /// The OTP rule's result for each text.
    rx::Observable<ValidationResult> validatedOTP;
    /// True while the OTP is valid and no verification is in flight; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// True while no verification is in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// Emits the outcome of each verification.
    rx::Observable<TwoFactorReply> otpSucceeded;
    /// True while a verification is in flight.
    rx::Observable<bool> submitActivity;
    /// True while no resend is in flight; repeats dropped.
    rx::Observable<bool> resendBtnEnabled;
    /// Emits the outcome of each resend.
    rx::Observable<TwoFactorReply> resendSucceeded;
    /// True while a resend is in flight.
    rx::Observable<bool> resendActivity;
};

}

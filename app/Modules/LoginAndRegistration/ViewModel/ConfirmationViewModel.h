// ConfirmationViewModel.h - the registration OTP: verify it, or have it sent again.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class RegistrationAPI;
class ValidationService;

/// Verifies the typed OTP of a registration and resends it on request. The registration id and
/// PAN are read from their variables at each tap. Replies are delivered on the main thread; a
/// newer tap of the same button replaces the delivery of its request still in flight. No output
/// errors.
class ConfirmationViewModel {
public:
    struct Input {
        rx::Variable<std::string> registrationId;
        rx::Observable<std::string> otp;
        rx::Variable<std::string> panNumber;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<RegistrationAPI> API;
        ValidationService const& validationService;
    };

    ConfirmationViewModel(Input const& input, Dependency const& dependency);

    /// The OTP rule's result for each text.
    rx::Observable<ValidationResult> validatedOTP;
    /// True while the OTP is valid and no verification runs; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// True while no verification runs (Home, where the screen has one); repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// True while neither a verification nor a resend runs; repeats dropped. Resend waits for
    /// both, so that a resend is never sent while the OTP is being checked.
    rx::Observable<bool> resendBtnEnabled;
    /// True while a verification or a resend runs; repeats dropped (what the container's Home follows).
    rx::Observable<bool> requestInFlight;
    /// The reply of each verification.
    rx::Observable<StatusReply> otpSucceeded;
    /// The reply of each resend.
    rx::Observable<StatusReply> resendSucceeded;
    rx::Observable<bool> submitActivity;
    rx::Observable<bool> resendActivity;
};

/// The existing investor's OTP screen uses the same rules.
class CreateUserIdOtpViewModel : public ConfirmationViewModel {
public:
    using ConfirmationViewModel::ConfirmationViewModel;
};

}

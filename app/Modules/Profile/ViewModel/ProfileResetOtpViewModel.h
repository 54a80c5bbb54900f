// ProfileResetOtpViewModel.h - the OTP that confirms a change of the profile's e-mail or mobile.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// Confirms the pending change with the typed OTP, or asks for a new one. The change itself is
/// known to the server alone. Replies arrive on the main thread; a newer tap replaces a request
/// of its kind in flight. A running resend disables nothing. No output errors.
class ProfileResetOtpViewModel {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<ProfileAPI> API;
        ValidationService const& validation;
    };

    ProfileResetOtpViewModel(Input const& input, Dependency const& dependency);

    /// The OTP rule's verdict on each text; the last one replayed.
    rx::Observable<ValidationResult> validatedOtp;
    /// Six digits and no confirmation in flight; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// No confirmation in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// One reply per confirmation; subscribe once.
    rx::Observable<StatusReply> submited;
    rx::Observable<bool> submiting;
    /// One reply per resend; subscribe once.
    rx::Observable<StatusReply> resent;
    rx::Observable<bool> resending;
};

}

// OtpConfirmStreams.h - what the OTP screens of the profile and folio contact changes share.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <string>

namespace plenwick {

class ValidationService;

/// Confirms a pending change with the typed OTP, or asks for a new one. Replies arrive on the
/// main thread; a newer tap replaces a request of its kind in flight. A running resend
/// disables nothing. No output errors.
struct OtpConfirmStreams {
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

/// `verify` sends the latest OTP at each submit tap; `resend` runs at each resend tap.
OtpConfirmStreams makeOtpConfirmStreams(rx::Observable<std::string> const& otp,
    rx::Observable<rx::Unit> const& submitTaps, rx::Observable<rx::Unit> const& resendTaps,
    ValidationService const& validation, std::function<rx::Observable<StatusReply>(std::string const& otp)> verify,
    std::function<rx::Observable<StatusReply>()> resend);

}

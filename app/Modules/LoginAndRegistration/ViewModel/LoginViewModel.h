// LoginViewModel.h - the login form's rules, its two requests and their outcomes.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginAPI.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// The outcome of a sign-in request, as the login screen needs it to open the second factor.
struct SignInOutcome {
    bool success = false;
    /// The pipeline's message (shown on failure).
    std::string message;
    /// The reply's "secretLink"; empty when absent.
    std::string secretLink;
    /// The user ID as typed.
    std::string userId;
    /// The reply's own "message"; empty when absent.
    std::string replyMessage;

    bool operator==(SignInOutcome const&) const = default;
};

/// Turns the login form into its enabling rules and its two requests. The form is in password
/// mode or OTP mode (password mode first; each mode tap flips it). An OTP sign-in sends the
/// secret link of the last login-OTP reply; switching back to password mode forgets it.
///
/// Replies are delivered on the main thread; a newer tap replaces the delivery of an older
/// request. No output errors: failures arrive as values.
class LoginViewModel {
public:
    struct Input {
        rx::Observable<std::string> userId;
        /// The password, or the login OTP in OTP mode.
        rx::Observable<std::string> password;
        rx::Observable<rx::Unit> loginTaps;
        rx::Observable<rx::Unit> loginOptionTaps;
        rx::Observable<rx::Unit> sendOtpTap;
    };
    struct Dependency {
        std::shared_ptr<LoginAPI> API;
        ValidationService const& validationService;
    };

    LoginViewModel(Input const& input, Dependency const& dependency);

    /// The user-ID rule's result for each text.
    rx::Observable<ValidationResult> validatedUserId;
    /// The password (or OTP) rule's result for each text.
    rx::Observable<ValidationResult> validatedPassword;
    /// True while both results are success and no sign-in is in flight; repeats dropped.
    rx::Observable<bool> signinEnabled;
    /// True while the user ID is valid and no sign-in is in flight; repeats dropped.
    rx::Observable<bool> generateOtpEnabled;
    /// True while no sign-in is in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// Emits the outcome of each sign-in request.
    rx::Observable<SignInOutcome> signedIn;
    /// Emits the outcome of each login-OTP request; the payload is the reply's model.
    rx::Observable<LoginReply> otpGenerated;
    /// Emits the mode after each mode tap: true for password mode.
    rx::Observable<bool> isPassword;
    /// True while a sign-in request is in flight (false when idle); login-OTP requests do not count.
    rx::Observable<bool> signingIn;
};

}

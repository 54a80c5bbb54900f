// RecoveryFormViewModels.h - the first screens of the forgot-user-ID, forgot-password,
// unlock-user-ID and forgot-folio flows, and the new password of the reset.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class ForgetFolioAPI;
class ForgotAPI;
class UnlockUserAPI;
class ValidationService;

// Each view model below delivers its replies on the main thread; a newer tap replaces the
// delivery of a request still in flight; Submit rests while one runs. No output errors.

struct ForgotUserIdOutcome {
    bool success = false;
    std::string message;
    /// The address the user ID went to, when the server named it as text.
    std::optional<std::string> email;
    bool operator==(ForgotUserIdOutcome const&) const = default;
};

class ForgotUserIdViewModel {
public:
    struct Input {
        rx::Observable<std::string> emailId;
        rx::Observable<std::string> pan;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };

    ForgotUserIdViewModel(Input const& input, Dependency const& dependency);

    /// The success alert's text: the sentence in grey, then the address (if any) in black.
    static ui::AttributedString getAttributedAlertMsg(std::optional<std::string> const& email);

    rx::Observable<ValidationResult> validatedEmailId;
    rx::Observable<ValidationResult> validatedPan;
    rx::Observable<bool> submitEnabled;
    /// Cancel: usable while no request runs.
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ForgotUserIdOutcome> submited;
    rx::Observable<bool> submiting;
};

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

class ForgetFolioViewModel {
public:
    struct Input {
        rx::Observable<std::string> email;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgetFolioAPI> API;
        ValidationService const& validationService;
    };

    ForgetFolioViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedEmailId;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    /// The payload is the request's "requestId".
    rx::Observable<Reply<std::string>> submited;
    rx::Observable<bool> submiting;
};

}

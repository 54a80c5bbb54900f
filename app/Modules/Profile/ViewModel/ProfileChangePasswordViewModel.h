// ProfileChangePasswordViewModel.h - a new login password, sent with the old one.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// Both passwords follow the password rule; the confirmation, judged only once it is as long as
/// the new one, must match it. Each tap sends the latest old and new passwords (not the
/// confirmation); a newer tap replaces a request in flight. Replies arrive on the main thread.
/// No output errors.
class ProfileChangePasswordViewModel {
public:
    struct Input {
        rx::Observable<std::string> oldPassword;
        rx::Observable<std::string> newPassword;
        rx::Observable<std::string> confirmPassword;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ProfileAPI> API;
        ValidationService const& validation;
    };

    ProfileChangePasswordViewModel(Input const& input, Dependency const& dependency);

    /// The rules' verdicts; the last ones replayed.
    rx::Observable<ValidationResult> validatedOldPassword;
    rx::Observable<ValidationResult> validatedNewPassword;
    rx::Observable<ValidationResult> validatedConfirmPassword;
    /// All three valid and no request in flight; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// No request in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// One reply per request; subscribe once.
    rx::Observable<StatusReply> submited;
    rx::Observable<bool> submiting;
};

}

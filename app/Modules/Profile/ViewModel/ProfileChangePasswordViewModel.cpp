/*
 * Turns the three password fields and the taps into verdicts, button states and replies. The
 * verdicts feed `submitEnabled`, while a tap takes the raw texts of the old and new passwords. One
 * activity indicator spans each request and drives `submiting`, which in turn holds both button
 * streams down.
 */
#include "app/Modules/Profile/ViewModel/ProfileChangePasswordViewModel.h"

#include "app/Helper/FormEnabling.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

ProfileChangePasswordViewModel::ProfileChangePasswordViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // A plain pointer: the validation service must outlive these streams.
    auto const* rules = &dependency.validation;
    rx::ActivityIndicator submitting;
    auto passwordRule = [rules](std::string const& text) { return rules->validatePassword(text); };

    validatedOldPassword = input.oldPassword.map(passwordRule).shareReplay(1);
    validatedNewPassword = input.newPassword.map(passwordRule).shareReplay(1);
    // Combining the raw new password with the confirmation judges the pair again when either
    // changes, so editing the new password can undo an earlier match.
    validatedConfirmPassword = rx::combineLatest(input.newPassword, input.confirmPassword,
        [rules](std::string const& password, std::string const& confirm) {
            // A confirmation still shorter than the password is not judged yet.
            if (!rules->validatePasswordLength(password, confirm).isValid())
                return ValidationResult::failed("");
            return rules->validateConfirmPassword(password, confirm);
        })
                                   .shareReplay(1);
    submiting = submitting.asObservable();
    // Has no value until both fields have emitted; a tap before that is dropped by
    // `withLatestFrom`.
    auto passwords = rx::combineLatest(input.oldPassword, input.newPassword,
        [](std::string const& oldPassword, std::string const& newPassword) { return std::pair { oldPassword, newPassword }; });
    submited = input.submitTaps.withLatestFrom(passwords).flatMapLatest(
        [api, submitting](std::pair<std::string, std::string> const& entered) {
            return api->changePassword(entered.first, entered.second)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(submitting);
        });
    submitEnabled = rx::combineLatest(validatedOldPassword, validatedNewPassword, validatedConfirmPassword, submiting,
        [](ValidationResult const& oldOne, ValidationResult const& newOne, ValidationResult const& confirm, bool busy) {
            // An unjudged confirmation is a failure with an empty message, so it blocks submitting
            // too.
            return oldOne.isValid() && newOne.isValid() && confirm.isValid() && !busy;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = idle(submiting);
}

}

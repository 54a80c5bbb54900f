/*
 * Builds the streams behind the new-password form: two validations, the button states and the
 * reply to the reset request. Both entries feed submitEnabled, while a tap sends the password with
 * the key and user ID read at that moment.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ResetPasswordViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryFormParts.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

using namespace recovery;

ResetPasswordViewModel::ResetPasswordViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator activity;

    validatedPassword = input.password.map([rules](std::string const& text) { return rules->validatePassword(text); }).shareReplay(1);
    // Re-evaluated when either entry changes, so editing the password also rechecks the
    // confirmation. With eight characters in the password and three in the confirmation, the
    // length check fails first and the result carries an empty message, so no mismatch shows while
    // the user is still typing.
    validatedConfirmPassword = rx::combineLatest(input.password, input.confirmPassword,
        [rules](std::string const& password, std::string const& confirm) {
            if (!rules->validatePasswordLength(password, confirm).isValid())
                return ValidationResult::failed("");
            return rules->validateConfirmPassword(password, confirm);
        })
                                   .shareReplay(1);
    submiting = activity.asObservable();

    submited = input.submitTaps.withLatestFrom(input.password)
                   .flatMapLatest([api, activity, secretKey = input.secretKey, userId = input.userId](std::string const& password) {
                       // The indicator tracks this inner request, not the tap stream, so submiting
                       // falls back to false when the request ends.
                       return api->resetPassword(password, secretKey.value(), userId.value())
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity);
                   })
                   .share();
    submitEnabled = bothValid(validatedPassword, validatedConfirmPassword, submiting);
    otherBtnEnabled = idle(submiting);
}

}

/*
 * Turns OTP text and button taps into validation, busy and reply streams for three recovery flows.
 * The base constructor wires the streams once, and each derived constructor hands it two lambdas
 * that bind its own API and identifiers: one verifies a code, the other asks for a new one. Both
 * paths run from tap to request to main scheduler to shared reply, each with its own activity
 * indicator, so the button states can follow verification alone.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/RecoveryOtpViewModels.h"

#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

RecoveryOtpViewModel::RecoveryOtpViewModel(rx::Observable<std::string> const& otp, rx::Observable<rx::Unit> const& submitTaps,
    rx::Observable<rx::Unit> const& resendTaps, ValidationService const& rules, Verify verify, Resend resend)
{
    // The validation lambda keeps this raw pointer, so the service must outlive every subscription
    // to validatedOtp.
    auto const* validation = &rules;
    rx::ActivityIndicator verifying;
    rx::ActivityIndicator sending;

    validatedOtp = otp.map([validation](std::string const& text) { return validation->validateOTP(text); }).shareReplay(1);
    submiting = verifying.asObservable();
    resending = sending.asObservable();

    // A tap takes the newest OTP text, and a tap before any text has arrived sends nothing.
    // Validity is not checked here; it counts through submitEnabled. share() keeps several
    // subscribers from sending the same code more than once per tap.
    submited = submitTaps.withLatestFrom(otp)
                   .flatMapLatest([verify, verifying](std::string const& code) {
                       return verify(code).observeOn(rx::MainScheduler::instance).trackActivity(verifying);
                   })
                   .share();
    resent = resendTaps
                 .flatMapLatest([resend, sending](rx::Unit) {
                     return resend().observeOn(rx::MainScheduler::instance).trackActivity(sending);
                 })
                 .share();
    // A valid code with no verification running gives true; once a tap starts the request, busy
    // turns true and this falls to false until the request ends.
    submitEnabled = rx::combineLatest(validatedOtp, submiting,
        [](ValidationResult const& code, bool busy) { return code.isValid() && !busy; })
                        .distinctUntilChanged()
                        .shareReplay(1);
    otherBtnEnabled = submiting.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

ResetPasswordOtpViewModel::ResetPasswordOtpViewModel(Input const& input, Dependency const& dependency)
    : RecoveryOtpViewModel(input.otp, input.submitTaps, input.resendTaps, dependency.validationService,
        [api = dependency.API, secretKey = input.secretKey, userId = input.userId](std::string const& otp) {
            // value() is read when a request is made, not when the view model is built.
            return api->resetPasswordVerifyOtp(userId.value(), otp, secretKey.value());
        },
        [api = dependency.API, secretKey = input.secretKey] { return api->resetPasswordRegenerateOtp(secretKey.value()); })
{
}

UnlockUserIdOtpViewModel::UnlockUserIdOtpViewModel(Input const& input, Dependency const& dependency)
    : RecoveryOtpViewModel(input.otp, input.submitTaps, input.resendTaps, dependency.validationService,
        [api = dependency.API, id = input.id](std::string const& otp) { return api->requestUnlockVerifyOtp(id.value(), otp); },
        [api = dependency.API, id = input.id] { return api->requestUnlockRegenerateOtp(id.value()); })
{
}

ForgetFolioOtpViewModel::ForgetFolioOtpViewModel(Input const& input, Dependency const& dependency)
    : RecoveryOtpViewModel(input.otp, input.submitTaps, input.resendTaps, dependency.validationService,
        [api = dependency.API, id = input.id](std::string const& otp) { return api->forgetFolioVerifyOtp(id.value(), otp); },
        [api = dependency.API, id = input.id] { return api->forgetFolioRegenerateOtp(id.value()); })
{
}

}

/*
 * Wires the OTP step as streams: the typed text goes through the OTP rule, while submit and resend
 * taps each start a request whose progress is tracked apart. The button states are derived from
 * the rule and those two trackers.
 */
#include "app/Modules/2FA/ViewModel/OTPViewModel.h"

#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

OTPViewModel::OTPViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // The stream keeps this pointer, so the service must outlive it.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator verifying;
    rx::ActivityIndicator resending;

    validatedOTP = input.otp
        .map([rules](std::string const& text) { return rules->validateOTP(text); })
        .shareReplay(1);
    submitActivity = verifying.asObservable();
    resendActivity = resending.asObservable();

    // Shared, so a second subscriber does not send the OTP again for the same tap.
    otpSucceeded = input.submitTaps
        .withLatestFrom(input.otp)
        .flatMapLatest([api, verifying, userId = input.userId, secretKey = input.secretKey](std::string const& otp) {
            return api->verifyOTP(userId.value(), otp, secretKey.value())
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(verifying);
        })
        .shareReplay(1);
    submitEnabled = rx::combineLatest(validatedOTP, submitActivity,
        [](ValidationResult const& otp, bool busy) { return otp.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);

    resendSucceeded = input.resendTaps
        .flatMapLatest([api, resending, secretKey = input.secretKey](rx::Unit) {
            return api->resendOTP(secretKey.value()).observeOn(rx::MainScheduler::instance).trackActivity(resending);
        })
        .shareReplay(1);

    // Follows the verification only: a resend in flight leaves these controls enabled, just as a
    // verification leaves the resend button enabled.
    otherBtnEnabled = submitActivity.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
    resendBtnEnabled = resendActivity.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}

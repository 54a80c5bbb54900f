/*
 * Turns OTP text and button taps into reply and button-state streams, all wired up once in the
 * constructor. Verifying and resending each report to an activity indicator of their own, and
 * those two feed the streams that say which buttons may be used.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ConfirmationViewModel.h"

#include "app/Modules/LoginAndRegistration/DataController/RegistrationAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

ConfirmationViewModel::ConfirmationViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    // The rules are held by plain pointer, so the validation service must outlive the streams; the
    // API is shared and kept alive by the lambdas that copy it.
    auto const* rules = &dependency.validationService;
    rx::ActivityIndicator verifying;
    rx::ActivityIndicator resending;

    validatedOTP = input.otp.map([rules](std::string const& text) { return rules->validateOTP(text); }).shareReplay(1);
    submitActivity = verifying.asObservable();
    resendActivity = resending.asObservable();

    // Sharing the result matters: without shareReplay each subscriber would send its own verifyOTP
    // for the same tap.
    otpSucceeded = input.submitTaps
        .withLatestFrom(input.otp)
        .flatMapLatest([api, verifying, registrationId = input.registrationId, pan = input.panNumber](std::string const& otp) {
            return api->verifyOTP(registrationId.value(), pan.value(), otp)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(verifying);
        })
        .shareReplay(1);
    submitEnabled = rx::combineLatest(validatedOTP, submitActivity,
        [](ValidationResult const& otp, bool busy) { return otp.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);

    resendSucceeded = input.resendTaps
        .flatMapLatest([api, resending, pan = input.panNumber](rx::Unit) {
            return api->resendOTP(pan.value()).observeOn(rx::MainScheduler::instance).trackActivity(resending);
        })
        .shareReplay(1);

    otherBtnEnabled = submitActivity.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
    // Stays true without a break when a resend overlaps a verification: true/false, true/true and
    // false/true all give true, and the repeats are dropped.
    requestInFlight = rx::combineLatest(submitActivity, resendActivity, [](bool submitting, bool sending) {
        return submitting || sending;
    })
        .distinctUntilChanged()
        .shareReplay(1);
    resendBtnEnabled = requestInFlight.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}

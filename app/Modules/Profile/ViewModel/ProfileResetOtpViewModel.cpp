#include "app/Modules/Profile/ViewModel/ProfileResetOtpViewModel.h"

#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

ProfileResetOtpViewModel::ProfileResetOtpViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    auto const* rules = &dependency.validation;
    rx::ActivityIndicator confirming;
    rx::ActivityIndicator resendingActivity;

    validatedOtp = input.otp.map([rules](std::string const& text) { return rules->validateOTP(text); }).shareReplay(1);
    submiting = confirming.asObservable();
    resending = resendingActivity.asObservable();

    submited = input.submitTaps.withLatestFrom(input.otp).flatMapLatest([api, confirming](std::string const& otp) {
        return api->resetVerifyOtp(otp).observeOn(rx::MainScheduler::instance).trackActivity(confirming);
    });
    resent = input.resendTaps.flatMapLatest([api, resendingActivity](rx::Unit) {
        return api->resetRegenerateOtp().observeOn(rx::MainScheduler::instance).trackActivity(resendingActivity);
    });

    submitEnabled = rx::combineLatest(validatedOtp, submiting,
        [](ValidationResult const& otp, bool busy) { return otp.isValid() && !busy; })
        .distinctUntilChanged()
        .shareReplay(1);
    otherBtnEnabled = submiting.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
}

}

/*
 * Builds the OTP streams from the typed text, the two kinds of tap and the two calls handed in.
 * Submitting and resending have separate indicators, and only the first feeds the enabling flags.
 * The returned streams keep copies of the calls, so these must stay usable after the function
 * returns.
 */
#include "app/Modules/Profile/ViewModel/OtpConfirmStreams.h"

#include "app/Helper/FormEnabling.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

OtpConfirmStreams makeOtpConfirmStreams(rx::Observable<std::string> const& otp,
    rx::Observable<rx::Unit> const& submitTaps, rx::Observable<rx::Unit> const& resendTaps,
    ValidationService const& validation, std::function<rx::Observable<StatusReply>(std::string const& otp)> verify,
    std::function<rx::Observable<StatusReply>()> resend)
{
    OtpConfirmStreams streams;
    // The streams keep this pointer, so the service must outlive them.
    auto const* rules = &validation;
    rx::ActivityIndicator confirming;
    rx::ActivityIndicator resendingActivity;

    streams.validatedOtp = otp.map([rules](std::string const& text) { return rules->validateOTP(text); }).shareReplay(1);
    streams.submiting = confirming.asObservable();
    streams.resending = resendingActivity.asObservable();

    // Each tap takes the latest text; a tap before otp has emitted sends nothing.
    streams.submited = submitTaps.withLatestFrom(otp).flatMapLatest([verify, confirming](std::string const& code) {
        return verify(code).observeOn(rx::MainScheduler::instance).trackActivity(confirming);
    });
    streams.resent = resendTaps.flatMapLatest([resend, resendingActivity](rx::Unit) {
        return resend().observeOn(rx::MainScheduler::instance).trackActivity(resendingActivity);
    });

    streams.submitEnabled = validAndIdle(streams.validatedOtp, streams.submiting);
    streams.otherBtnEnabled = idle(streams.submiting);
    return streams;
}

}

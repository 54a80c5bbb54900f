/*
 * Hands the OTP inputs to `makeOtpConfirmStreams` with a verify and a resend callback, each
 * holding its own share of the API.
 */
#include "app/Modules/Profile/ViewModel/ProfileResetOtpViewModel.h"

namespace plenwick {

ProfileResetOtpViewModel::ProfileResetOtpViewModel(Input const& input, Dependency const& dependency)
    : OtpConfirmStreams(makeOtpConfirmStreams(
          input.otp, input.submitTaps, input.resendTaps, dependency.validation,
          [api = dependency.API](std::string const& otp) { return api->resetVerifyOtp(otp); },
          [api = dependency.API] { return api->resetRegenerateOtp(); }))
{
}

}

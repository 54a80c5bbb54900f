/*
 * Ties the shared OTP flow to the folio reset calls, with the folio read only when a request is
 * made, so it may be set after this object is built.
 */
#include "app/Modules/Profile/ViewModel/FolioResetDetailsViewModel.h"

#include "app/Modules/Profile/DataController/FolioDetail.h"

namespace plenwick {

FolioResetDetailsViewModel::FolioResetDetailsViewModel(Input const& input, Dependency const& dependency)
    : OtpConfirmStreams(makeOtpConfirmStreams(
          input.otp, input.submitTaps, input.resendTaps, dependency.validation,
          [api = dependency.API, folio = input.folioNumber](std::string const& otp) {
              return api->resetFolioVerifyOtp(otp, folio.value());
          },
          [api = dependency.API, folio = input.folioNumber] { return api->resetFolioRegenerateOtp(folio.value()); }))
{
}

}

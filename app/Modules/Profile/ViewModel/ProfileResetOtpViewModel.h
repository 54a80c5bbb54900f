// ProfileResetOtpViewModel.h - the OTP that confirms a change of the profile's e-mail or mobile.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Profile/ViewModel/OtpConfirmStreams.h"

#include <memory>

namespace plenwick {

/// The change itself is known to the server alone.
class ProfileResetOtpViewModel : public OtpConfirmStreams {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
    };
    struct Dependency {
        std::shared_ptr<ProfileAPI> API;
        ValidationService const& validation;
    };

    ProfileResetOtpViewModel(Input const& input, Dependency const& dependency);
};

}

// FolioResetDetailsViewModel.h - the OTP that confirms a change of a folio's e-mail or mobile.
#pragma once

#include "app/Modules/Profile/ViewModel/OtpConfirmStreams.h"
#include "platform/rx/Subjects.h"

#include <memory>

namespace plenwick {

class FolioDetail;

/// Both requests name the folio held by `folioNumber` at the moment of the tap.
class FolioResetDetailsViewModel : public OtpConfirmStreams {
public:
    struct Input {
        rx::Observable<std::string> otp;
        rx::Observable<rx::Unit> submitTaps;
        rx::Observable<rx::Unit> resendTaps;
        rx::Variable<std::string> folioNumber;
    };
    struct Dependency {
        std::shared_ptr<FolioDetail> API;
        ValidationService const& validation;
    };

    FolioResetDetailsViewModel(Input const& input, Dependency const& dependency);
};

}

// ForgetFolioDataController.h - the forgot-folio requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioAPI.h"

namespace plenwick {

// Stores nothing from one call to the next, so whoever uses it has to keep the request ID for the
// OTP calls.
class ForgetFolioDataController final : public DataControllerProtocol, public ForgetFolioAPI {
public:
    rx::Observable<ForgetFolioReply> forgetFolio(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) override;
    // Both arguments are strings, so a swapped ID and OTP would compile and travel under each
    // other's keys.
    rx::Observable<StatusReply> forgetFolioVerifyOtp(std::string const& idStr, std::string const& otp) override;
    rx::Observable<StatusReply> forgetFolioRegenerateOtp(std::string const& idStr) override;
};

}

// ForgotDataController.h - the forgot-user-ID, forgot-password and reset requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"

namespace plenwick {

/// POSTs JSON with the common headers (while signed out, the client credential). Stateless.
class ForgotDataController final : public DataControllerProtocol, public ForgotAPI {
public:
    rx::Observable<ForgotDataReply> forgotUserId(std::string const& emailId, std::string const& pan) override;
    rx::Observable<ForgotDataReply> forgotPassword(std::string const& userId, std::string const& pan) override;
    rx::Observable<StatusReply> resetPasswordVerifyOtp(std::string const& userId, std::string const& otp,
        std::string const& secretKey) override;
    rx::Observable<StatusReply> resetPasswordRegenerateOtp(std::string const& secretKey) override;
    rx::Observable<StatusReply> resetPassword(std::string const& newPassword, std::string const& secretKey,
        std::string const& userId) override;
};

}

// TwoFactorDataController.h - the second-factor requests over the pipeline.
#pragma once

#include "app/Modules/2FA/DataController/TwoFactorAuthenticationAPI.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"

namespace plenwick {

/// The verifications are token requests (a form to the token endpoint, marked with
/// "login-type" and carrying the pending sign-in's "secret-link"); the resend is a JSON data
/// request. Headers are the common ones, taken when the request is built.
class TwoFactorDataController final : public TwoFactorAuthenticationAPI, public DataControllerProtocol {
public:
    rx::Observable<TwoFactorReply> resendOTP(std::string const& secretKey) override;
    rx::Observable<TwoFactorReply> verifyOTP(std::string const& userId, std::string const& otp,
        std::string const& secretKey) override;
    rx::Observable<TwoFactorReply> verifyPan(std::string const& pan, std::string const& userId,
        std::string const& secretKey) override;

private:
    rx::Observable<TwoFactorReply> tokenRequest(std::string const& loginType, std::string const& userId,
        std::string const& password, std::string const& secretKey) const;
};

}

// LoginDataController.h - the sign-in, login-OTP and profile requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginAPI.h"

namespace plenwick {

/// Sends each request with the common headers taken when it is built. The sign-in goes, as a
/// form, to the login base path without the API version and adds "applicationPlatform"; a
/// password travels encrypted with the server's key, a login OTP in clear (its "secret-link"
/// header binds it to the OTP the server sent). The other requests are JSON to the data API.
class LoginDataController final : public LoginAPI, public DataControllerProtocol {
public:
    rx::Observable<LoginReply> login(std::string const& userId, std::string const& password,
        std::string const& secretKey) override;
    rx::Observable<LoginReply> generateOTP(std::string const& userId) override;
    rx::Observable<UserProfileReply> userProfile(Dict const& parameters) override;
    rx::Observable<DataStatusReply> updateDataStatus(Dict const& parameters) override;
};

}

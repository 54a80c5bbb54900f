// LoginAPI.h - the sign-in requests made before the second factor, and the profile request.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "app/Modules/LoginAndRegistration/Model/LoginResponseModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>

namespace plenwick {

/// Success flag, message, and the reply's model when the request succeeded with data.
using LoginReply = Reply<LoginResponseModel>;
using UserProfileReply = Reply<InvestorProfileModel>;
/// The payload is the reply's "dataUpdated" when it is a Boolean.
using DataStatusReply = Reply<bool>;

/// Every operation returns a stream that delivers one reply and completes; it never errors. A
/// failure carries the pipeline's message and no payload.
class LoginAPI {
public:
    virtual ~LoginAPI();

    /// The first sign-in step: by password when `secretKey` is empty, else by the login OTP
    /// whose handle `secretKey` is.
    virtual rx::Observable<LoginReply> login(std::string const& userId, std::string const& password,
        std::string const& secretKey) = 0;
    /// Asks the server to send a login OTP; the reply's secret link is the OTP's handle.
    virtual rx::Observable<LoginReply> generateOTP(std::string const& userId) = 0;
    virtual rx::Observable<UserProfileReply> userProfile(Dict const& parameters) = 0;
    virtual rx::Observable<DataStatusReply> updateDataStatus(Dict const& parameters) = 0;
};

}

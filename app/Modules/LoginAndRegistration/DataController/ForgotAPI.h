// ForgotAPI.h - the requests of the forgot-user-ID and forgot-password screens.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// A reply whose data the caller reads itself ("email", "secretKey", "urlKey").
using ForgotDataReply = Reply<Dict>;

/// Every operation returns a stream that sends its request when subscribed, delivers one reply
/// and completes; it never errors. Values go as given (no trimming, no case change).
class ForgotAPI {
public:
    virtual ~ForgotAPI();

    virtual rx::Observable<ForgotDataReply> forgotUserId(std::string const& emailId, std::string const& pan) = 0;
    virtual rx::Observable<ForgotDataReply> forgotPassword(std::string const& userId, std::string const& pan) = 0;
    virtual rx::Observable<StatusReply> resetPasswordVerifyOtp(std::string const& userId, std::string const& otp,
        std::string const& secretKey) = 0;
    virtual rx::Observable<StatusReply> resetPasswordRegenerateOtp(std::string const& secretKey) = 0;
    /// `secretKey` is the reset's URL key; the password travels encrypted. One that cannot be
    /// encrypted is not sent at all.
    virtual rx::Observable<StatusReply> resetPassword(std::string const& newPassword, std::string const& secretKey,
        std::string const& userId) = 0;
};

}

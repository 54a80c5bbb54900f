// UnlockUserAPI.h - the requests of the unlock-user-ID flow.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// The unlock request's reply: the request's "id" when the server gave it as text.
using UnlockReply = Reply<std::string>;

/// Every operation returns a stream that sends its request when subscribed, delivers one reply
/// and completes; it never errors.
class UnlockUserAPI {
public:
    virtual ~UnlockUserAPI();

    virtual rx::Observable<UnlockReply> requestUnlock(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) = 0;
    virtual rx::Observable<StatusReply> requestUnlockVerifyOtp(std::string const& idStr, std::string const& otp) = 0;
    virtual rx::Observable<StatusReply> requestUnlockRegenerateOtp(std::string const& idStr) = 0;
};

}

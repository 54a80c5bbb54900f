// ForgetFolioAPI.h - the requests of the forgot-folio flow.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// The forgot-folio request's reply: the "requestId" when the server gave it as text.
using ForgetFolioReply = Reply<std::string>;

/// Every operation returns a stream that sends its request when subscribed, delivers one reply
/// and completes; it never errors.
class ForgetFolioAPI {
public:
    virtual ~ForgetFolioAPI();

    /// Only the e-mail address is sent; the other two arguments are not.
    virtual rx::Observable<ForgetFolioReply> forgetFolio(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) = 0;
    virtual rx::Observable<StatusReply> forgetFolioVerifyOtp(std::string const& idStr, std::string const& otp) = 0;
    virtual rx::Observable<StatusReply> forgetFolioRegenerateOtp(std::string const& idStr) = 0;
};

}

// TwoFactorAuthenticationAPI.h - the second-factor requests: OTP resend, OTP and PAN verification.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// A second-factor request's outcome: success flag and message.
using TwoFactorReply = StatusReply;

/// Every operation returns a stream that delivers one reply and completes; it never errors.
/// A verification that succeeds has stored the investor's tokens before its reply arrives.
class TwoFactorAuthenticationAPI {
public:
    virtual ~TwoFactorAuthenticationAPI();

    /// Asks the server to send the OTP of `secretKey` again.
    virtual rx::Observable<TwoFactorReply> resendOTP(std::string const& secretKey) = 0;
    /// Exchanges the OTP of the pending sign-in `secretKey` for the investor's tokens.
    virtual rx::Observable<TwoFactorReply> verifyOTP(std::string const& userId, std::string const& otp,
        std::string const& secretKey) = 0;
    /// Exchanges the PAN for the investor's tokens; `secretKey` is the link of the OTP sign-in
    /// just made, without which the server refuses the PAN.
    virtual rx::Observable<TwoFactorReply> verifyPan(std::string const& pan, std::string const& userId,
        std::string const& secretKey) = 0;
};

}

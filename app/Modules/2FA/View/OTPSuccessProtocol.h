// OTPSuccessProtocol.h - how the OTP screen tells its opener that the OTP was accepted.
#pragma once

namespace plenwick {

/// Adopted by the screens that open the OTP screen; called once the OTP screen has gone.
class OTPSuccessProtocol {
public:
    virtual ~OTPSuccessProtocol();
    virtual void otpVerificatiedSuccessfully() = 0;
};

}

// RecoveryDataControllers.h - the account-recovery requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotAPI.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserAPI.h"

#include <optional>

namespace plenwick {

/// POSTs JSON with the common headers (while signed out, the client credential). Stateless.
class ForgotDataController final : public DataControllerProtocol, public ForgotAPI {
public:
    rx::Observable<ForgotDataReply> forgotUserId(std::string const& emailId, std::string const& pan) override;
    rx::Observable<ForgotDataReply> forgotPassword(std::string const& userId, std::string const& pan) override;
    // The three arguments are all strings, so the compiler cannot catch a wrong order: user ID,
    // OTP, secret key.
    rx::Observable<StatusReply> resetPasswordVerifyOtp(std::string const& userId, std::string const& otp,
        std::string const& secretKey) override;
    rx::Observable<StatusReply> resetPasswordRegenerateOtp(std::string const& secretKey) override;
    // The order differs from resetPasswordVerifyOtp: the new password comes first and the user ID
    // last.
    rx::Observable<StatusReply> resetPassword(std::string const& newPassword, std::string const& secretKey,
        std::string const& userId) override;

    // Held by value, so each controller has its own and it lives exactly as long as the
    // controller. Being const, it cannot be assigned after construction, and only its const
    // operations can be called.
    BaseDataController const baseDataController {};
};

// Has no field besides the pipeline object, so the idStr that the verify and regenerate calls take
// must be held by the caller between calls.
class UnlockUserDataController final : public DataControllerProtocol, public UnlockUserAPI {
public:
    rx::Observable<UnlockReply> requestUnlock(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) override;
    rx::Observable<StatusReply> requestUnlockVerifyOtp(std::string const& idStr, std::string const& otp) override;
    // Takes the ID alone: no OTP and no contact details are passed again.
    rx::Observable<StatusReply> requestUnlockRegenerateOtp(std::string const& idStr) override;

    // Anything that refers to this member must not outlast the controller that contains it.
    BaseDataController const baseDataController {};
};

// Follows the same three-call shape as the unlock controller above, with its own reply type for
// the first call.
class ForgetFolioDataController final : public DataControllerProtocol, public ForgetFolioAPI {
public:
    rx::Observable<ForgetFolioReply> forgetFolio(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) override;
    rx::Observable<StatusReply> forgetFolioVerifyOtp(std::string const& idStr, std::string const& otp) override;
    rx::Observable<StatusReply> forgetFolioRegenerateOtp(std::string const& idStr) override;

    // Needs no constructor arguments, which keeps the controller default-constructible.
    BaseDataController const baseDataController {};
};

/// The text under `key` of a reply's data; nothing when data is no object or the value no text.
std::optional<std::string> readText(Dict const& data, char const* key);

}

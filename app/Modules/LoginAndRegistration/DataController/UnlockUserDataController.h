// UnlockUserDataController.h - the unlock-user-ID requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserAPI.h"

namespace plenwick {

// Carries out the unlock requests behind the UnlockUserAPI interface, so a caller can depend on
// the interface alone. It declares no fields: what one request needs from an earlier reply has to
// come in as an argument.
class UnlockUserDataController final : public DataControllerProtocol, public UnlockUserAPI {
public:
    rx::Observable<UnlockReply> requestUnlock(std::string const& userId, std::string const& emailId,
        std::string const& mobileNumber) override;
    rx::Observable<StatusReply> requestUnlockVerifyOtp(std::string const& idStr, std::string const& otp) override;
    rx::Observable<StatusReply> requestUnlockRegenerateOtp(std::string const& idStr) override;
};

}

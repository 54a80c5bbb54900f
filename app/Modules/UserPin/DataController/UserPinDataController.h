// UserPinDataController.h - the PIN requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/UserPin/DataController/UserPinAPI.h"

namespace plenwick {

/// Both requests carry the PIN encrypted with the server's key and identify the device by
/// "User-Agent". The save is JSON to the data API with the investor's token; the PIN sign-in
/// is a form to the login base path, without the API version, with the client credential.
/// Nothing of either request is logged.
class UserPinDataController final : public UserPinAPI, public DataControllerProtocol {
public:
    rx::Observable<SaveUserPinReply> saveUserPin(std::string const& pin) override;
    rx::Observable<LoginReply> validatePin(std::string const& pin) override;
};

}

// UserPinAPI.h - saving a device PIN and signing in with it.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginAPI.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

/// Success flag, message and, on success, the reply's data as received.
using SaveUserPinReply = Reply<Dict>;

/// Each operation returns a stream that delivers one reply and completes; it never errors. A
/// PIN that is not four digits is refused at once: (false, message, none), nothing sent.
class UserPinAPI {
public:
    virtual ~UserPinAPI();

    /// Stores the signed-in investor's new PIN for this device.
    virtual rx::Observable<SaveUserPinReply> saveUserPin(std::string const& pin) = 0;
    /// Signs in with this device's PIN; the reply's secret link and user name lead to the OTP
    /// step, which obtains the tokens. The refusal of a malformed PIN has an empty message.
    virtual rx::Observable<LoginReply> validatePin(std::string const& pin) = 0;
};

}

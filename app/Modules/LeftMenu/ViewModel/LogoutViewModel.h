// LogoutViewModel.h - the server logout, as a screen and the launch use it.
#pragma once

#include "app/Modules/LeftMenu/DataController/LogoutAPI.h"

#include <memory>

namespace plenwick {

class LogoutViewModel {
public:
    /// Sends the logout (parameters {"": ""}) through `api`. The reply is delivered on the main
    /// thread and shared with a replay of the last one while it has subscribers.
    rx::Observable<LogoutReply> logout(std::shared_ptr<LogoutAPI> const& api) const;
};

}

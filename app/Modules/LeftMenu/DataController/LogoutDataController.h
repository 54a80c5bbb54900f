// LogoutDataController.h - the server logout over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/LeftMenu/DataController/LogoutAPI.h"

namespace plenwick {

/// POSTs the parameters as JSON to the data API's "/logout" with the common headers, taken
/// when the request is built; the reply's data is dropped.
class LogoutDataController final : public LogoutAPI, public DataControllerProtocol {
public:
    rx::Observable<LogoutReply> logout(std::map<std::string, std::string> const& parameters) override;
};

}

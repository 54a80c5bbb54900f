// VersionAPI.h - the server's word on the app's current version.
#pragma once

#include "app/Modules/VersionInfo/Model/VersionModel.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>
#include <tuple>

namespace plenwick {

/// Success flag, message, and the "iOS" record when the request succeeded with one.
using VersionReply = std::tuple<bool, std::string, std::optional<VersionModel>>;

class VersionAPI {
public:
    virtual ~VersionAPI();
    /// Delivers one reply and completes; never errors. A failure carries the pipeline's message
    /// and no record.
    virtual rx::Observable<VersionReply> configDetails() = 0;
};

}

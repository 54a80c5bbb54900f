// VersionAPI.h - the server's word on the app's current version.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/VersionInfo/Model/VersionModel.h"
#include "platform/rx/Observable.h"

namespace plenwick {

/// Success flag, message, and the "iOS" record when the request succeeded with one.
using VersionReply = Reply<VersionModel>;

class VersionAPI {
public:
    virtual ~VersionAPI();
    /// Delivers one reply and completes; never errors. A failure carries the pipeline's message
    /// and no record.
    virtual rx::Observable<VersionReply> configDetails() = 0;
};

}

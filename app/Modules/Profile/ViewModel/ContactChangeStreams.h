// ContactChangeStreams.h - the streams the e-mail and mobile change screens share.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <string>

namespace plenwick {

struct ContactChangeStreams {
    rx::Observable<ValidationResult> validated;
    rx::Observable<bool> submitEnabled;
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ProfileDataReply> submited;
    rx::Observable<bool> submiting;
};

/// The verdict of `rule` on each text; at each tap the latest text is sent with the PAN read
/// from its variable then, delivered on the main thread, a newer tap replacing an older request.
ContactChangeStreams makeContactChangeStreams(rx::Observable<std::string> const& text,
    rx::Observable<rx::Unit> const& submitTaps, rx::Variable<std::string> const& panNumber,
    std::function<ValidationResult(std::string const&)> rule,
    std::function<rx::Observable<ProfileDataReply>(std::string const& value, std::string const& pan)> send);

}

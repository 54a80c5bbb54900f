// ProfileChangeMobileViewModel.h - a new mobile number for the investor's profile, sent with the PAN.
#pragma once

#include "app/Modules/Profile/DataController/ProfileAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>

namespace plenwick {

class ValidationService;

/// Checks each typed value and sends the latest one at each tap; replies arrive on the main
/// thread, a newer tap replacing a request in flight. No output errors.
class ProfileChangeMobileViewModel {
public:
    struct Input {
        rx::Observable<std::string> phone;
        rx::Observable<rx::Unit> submitTaps;
        rx::Variable<std::string> panNumber;
    };
    struct Dependency {
        std::shared_ptr<ProfileAPI> API;
        ValidationService const& validation;
    };

    ProfileChangeMobileViewModel(Input const& input, Dependency const& dependency);

    /// The rule's verdict on each value; the last one replayed.
    rx::Observable<ValidationResult> validatedPhone;
    /// A valid value and no request in flight; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// No request in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// One reply per request; subscribe once.
    rx::Observable<ProfileDataReply> submited;
    /// True while a request is in flight.
    rx::Observable<bool> submiting;
};

}

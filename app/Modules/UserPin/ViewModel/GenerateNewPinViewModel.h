// GenerateNewPinViewModel.h - the set-PIN form: four boxes and the save request.
#pragma once

#include "app/Modules/UserPin/DataController/UserPinAPI.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>
#include <tuple>

namespace plenwick {

class ValidationService;

/// A save request's outcome: success flag and message.
using SavePinOutcome = std::tuple<bool, std::string>;

/// Joins the four boxes into the PIN and saves it on each Submit tap. Replies are delivered on
/// the main thread; a newer tap replaces the delivery of a request still in flight. No output
/// errors.
class GenerateNewPinViewModel {
public:
    struct Input {
        rx::Observable<std::string> pin1;
        rx::Observable<std::string> pin2;
        rx::Observable<std::string> pin3;
        rx::Observable<std::string> pin4;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<UserPinAPI> API;
        /// Accepted and not consulted: a PIN has one rule, four digits.
        ValidationService const& validationService;
    };

    GenerateNewPinViewModel(Input const& input, Dependency const& dependency);

    /// True while the four boxes hold one digit each; repeats dropped.
    rx::Observable<bool> signinEnabled;
    /// True while no save is in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// Emits the outcome of each save.
    rx::Observable<SavePinOutcome> signedIn;
    /// True while a save is in flight (false when idle).
    rx::Observable<bool> signingIn;
};

}

// ValidatePinViewModel.h - the PIN check: four boxes and the PIN sign-in they start.
#pragma once

#include "app/Modules/UserPin/DataController/UserPinAPI.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>
#include <tuple>

namespace plenwick {

class ValidationService;

/// A PIN sign-in's outcome: success flag, message, secret link and user ID (both empty when the
/// reply had none). On success the message is what the OTP screen explains: the reply data's
/// "message", else the envelope's.
using PinSignInOutcome = std::tuple<bool, std::string, std::string, std::string>;

/// There is no button: the PIN sign-in goes out each time the four boxes become complete. No
/// output errors.
class ValidatePinViewModel {
public:
    struct Input {
        rx::Observable<std::string> pin1;
        rx::Observable<std::string> pin2;
        rx::Observable<std::string> pin3;
        rx::Observable<std::string> pin4;
    };
    struct Dependency {
        std::shared_ptr<UserPinAPI> API;
        /// Accepted and not consulted: a PIN has one rule, four digits.
        ValidationService const& validationService;
    };

    ValidatePinViewModel(Input const& input, Dependency const& dependency);

    /// True while the boxes hold a four-digit PIN; repeats dropped.
    rx::Observable<bool> signinEnabled;
    /// True while no PIN sign-in is in flight; repeats dropped.
    rx::Observable<bool> otherBtnEnabled;
    /// Emits, each time the boxes become complete, the outcome of one PIN sign-in (delivered on
    /// the main thread; a newer one replaces a reply still due), and each time they become
    /// incomplete (the first time at start) the empty failure (false, "", "", ""), which sends
    /// nothing and clears the last failure's message.
    rx::Observable<PinSignInOutcome> signedIn;
    /// True while a PIN sign-in is in flight (false when idle).
    rx::Observable<bool> signingIn;
};

}

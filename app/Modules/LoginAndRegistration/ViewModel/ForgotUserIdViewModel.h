// ForgotUserIdViewModel.h - the forgot-user-ID form: e-mail address and PAN.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class ForgotAPI;
class ValidationService;

struct ForgotUserIdOutcome {
    bool success = false;
    std::string message;
    /// The address the user ID went to, when the server named it as text.
    std::optional<std::string> email;
    bool operator==(ForgotUserIdOutcome const&) const = default;
};

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class ForgotUserIdViewModel {
public:
    struct Input {
        rx::Observable<std::string> emailId;
        rx::Observable<std::string> pan;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };

    ForgotUserIdViewModel(Input const& input, Dependency const& dependency);

    /// The success alert's text: the sentence in grey, then the address (if any) in black.
    static ui::AttributedString getAttributedAlertMsg(std::optional<std::string> const& email);

    rx::Observable<ValidationResult> validatedEmailId;
    rx::Observable<ValidationResult> validatedPan;
    rx::Observable<bool> submitEnabled;
    /// Cancel: usable while no request runs.
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ForgotUserIdOutcome> submited;
    rx::Observable<bool> submiting;
};

}

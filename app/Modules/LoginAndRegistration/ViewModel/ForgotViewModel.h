// ForgotViewModel.h - the forgot-password and forgot-user-ID forms: an identifier (the user ID,
// or the registered e-mail address) and the PAN.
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

/// What is forgotten: the password (asked for with the user ID) or the user ID (asked for with
/// the registered e-mail address).
enum class ForgotForm { password, userId };

struct ForgotOutcome {
    bool success = false;
    std::string message;
    /// The address the server named, as text.
    std::optional<std::string> email;
    /// The reset keys (password only).
    std::optional<std::string> secretKey;
    std::optional<std::string> urlKey;
    /// The user ID the request was sent for (password only): the OTP screen continues with it.
    std::string userId;
    bool operator==(ForgotOutcome const&) const = default;
};

/// Replies arrive on the main thread; a newer tap replaces the delivery of a request still in
/// flight; Submit rests while one runs. No output errors.
class ForgotViewModel {
public:
    struct Input {
        /// The user ID (password) or the e-mail address (user ID).
        rx::Observable<std::string> identifier;
        rx::Observable<std::string> pan;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<ForgotAPI> API;
        ValidationService const& validationService;
    };

    ForgotViewModel(ForgotForm form, Input const& input, Dependency const& dependency);

    /// The forgot-user-ID success alert's text: the sentence in grey, then the address (if any)
    /// in black.
    static ui::AttributedString getAttributedAlertMsg(std::optional<std::string> const& email);

    rx::Observable<ValidationResult> validatedIdentifier;
    rx::Observable<ValidationResult> validatedPan;
    rx::Observable<bool> submitEnabled;
    /// Cancel: usable while no request runs.
    rx::Observable<bool> otherBtnEnabled;
    rx::Observable<ForgotOutcome> submited;
    rx::Observable<bool> submiting;
};

/// The view model of one form.
template<ForgotForm form>
class ForgotFormViewModel : public ForgotViewModel {
public:
    ForgotFormViewModel(Input const& input, Dependency const& dependency) : ForgotViewModel(form, input, dependency) { }
};

}

// CreateAccountViewModel.h - choosing a user ID and a password, then asking for the OTP.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationAPI.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"
#include "platform/ui/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class ValidationService;

/// Validates the user ID, the password and its confirmation; a submit asks whether the user ID
/// is free and, only then, has the server send the registration OTP (user ID and password go
/// with it). Outputs are delivered on the main thread and never error.
class CreateAccountViewModel {
public:
    struct Input {
        rx::Variable<std::string> registrationId;
        rx::Observable<std::string> userId;
        rx::Observable<std::string> password;
        rx::Observable<std::string> confirmPassword;
        rx::Variable<std::string> pan;
        rx::Observable<rx::Unit> submitTaps;
    };
    struct Dependency {
        std::shared_ptr<RegistrationAPI> API;
        ValidationService const& validationService;
    };

    CreateAccountViewModel(Input const& input, Dependency const& dependency);

    /// The user ID rule's result for each text.
    rx::Observable<ValidationResult> validatedUserId;
    rx::Observable<ValidationResult> validatedPassword;
    /// Red without a message while the confirmation is shorter than the password; then the
    /// mismatch rule.
    rx::Observable<ValidationResult> validatedConfirmPassword;
    /// True while all three are `success` and no request runs; repeats dropped.
    rx::Observable<bool> submitEnabled;
    /// True while no request runs (the hint button, and Home where there is one).
    rx::Observable<bool> otherBtnEnabled;
    /// The outcome of each submit: the availability's refusal, or the OTP request's reply. Without
    /// a registration id nothing is sent and the outcome says so.
    rx::Observable<StatusReply> createdAccount;
    /// True from the availability request's start to the OTP request's end.
    rx::Observable<bool> creatingAccount;

    /// The password rules shown by the hint button.
    ui::AttributedString getAttributtedPasswordHintText() const;

protected:
    /// What an available-looking reply that does not say "available" gives.
    using UnavailableMessage = std::function<std::string(RegistrationDataReply const& availability)>;
    CreateAccountViewModel(Input const& input, Dependency const& dependency, UnavailableMessage unavailable);
};

/// The existing investor's member: a user ID that is not available shows the "message" of the
/// reply's data, or "User ID is not available" when there is none.
class CreateUserIdViewModel : public CreateAccountViewModel {
public:
    CreateUserIdViewModel(Input const& input, Dependency const& dependency);
};

}

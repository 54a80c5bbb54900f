// CreateUserVerifyViewModel.h - an existing investor proves folio, bank account and PAN.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/CreateUserViewModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class RegistrationAPI;
class ValidationService;

/// The outcome of one verification: the folio check, then the user-ID suggestion. The user ID
/// and the folio details are there only when both succeeded; `pan` is the PAN as typed when
/// Verify was tapped.
struct CreateUserVerifyOutcome {
    bool success = false;
    std::string message;
    std::optional<std::string> userId;
    std::optional<CreateUserViewModel> createUserViewModel;
    std::string pan;
};

/// Validates the three fields and, on Verify, checks the folio with the server and asks it to
/// suggest a user ID from the details the check returned. Outputs are delivered on the main
/// thread and never error.
class CreateUserVerifyViewModel {
public:
    struct Input {
        rx::Observable<std::string> panNumber;
        rx::Observable<std::string> folioNumber;
        rx::Observable<std::string> accNumber;
        rx::Observable<rx::Unit> verifyTaps;
    };
    struct Dependency {
        std::shared_ptr<RegistrationAPI> API;
        ValidationService const& validationService;
    };

    CreateUserVerifyViewModel(Input const& input, Dependency const& dependency);

    rx::Observable<ValidationResult> validatedPAN;
    rx::Observable<ValidationResult> validatedAccNo;
    rx::Observable<ValidationResult> validatedFolioNo;
    /// True while all three are `success`, the terms are accepted and no Verify is under way (the
    /// folio check and the suggestion after it).
    rx::Observable<bool> verifyEnabled;
    /// True while no folio check runs (Home and Cancel).
    rx::Observable<bool> otherBtnEnabled;
    /// True while the folio check runs (the suggestion is not counted).
    rx::Observable<bool> verifing;
    /// The outcome of each Verify; a newer tap drops an older sequence.
    rx::Observable<CreateUserVerifyOutcome> verified;
    rx::Variable<bool> isTermsAccepted { false };
};

}

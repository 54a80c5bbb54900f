// KYCStatusViewModel.h - the first registration step: PAN, date of birth, terms and KYC check.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RegistrationViewModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <string>

namespace plenwick {

class RegistrationAPI;
class ValidationService;

/// The outcome of one KYC check, with the PAN and date that were sent: the step goes on with
/// what the server judged, whatever the fields hold by the time the reply comes.
struct KYCOutcome {
    Reply<RegistrationViewModel> reply;
    std::string pan;
    std::string dob;
};

/// Checks the PAN on the device and then with the server while it is typed, the date of birth
/// against the age rule, and runs the KYC check on Verify. Outputs are delivered on the main
/// thread and never error.
class KYCStatusViewModel {
public:
    struct Input {
        rx::Observable<std::string> panNumber;
        rx::Variable<std::string> dateOfBirth;
        rx::Observable<rx::Unit> verifyKYCTaps;
    };
    struct Dependency {
        std::shared_ptr<RegistrationAPI> API;
        ValidationService const& validationService;
    };

    KYCStatusViewModel(Input const& input, Dependency const& dependency);

    /// The PAN rule with the server's verdict; the newest text wins.
    rx::Observable<ValidationResult> validatedPAN;
    /// The age rule's verdict on each date, the current one first.
    rx::Observable<ValidationResult> validatedDateOfBirth;
    /// The date of birth as the date field last left it.
    rx::Variable<std::string> dob;
    /// True while both verdicts are `success`, the terms are accepted and no check runs.
    rx::Observable<bool> verifyEnabled;
    /// True while no check runs (the calendar button).
    rx::Observable<bool> otherBtnEnabled;
    /// True while the KYC check runs.
    rx::Observable<bool> verifingKYC;
    /// The outcome of each Verify; a newer tap drops an older outcome still to come.
    rx::Observable<KYCOutcome> verifiedKYC;
    rx::Variable<bool> isTermsAccepted { false };

    /// Asks the server for a user ID; the payload is the reply's "userId" when it is text.
    rx::Observable<Reply<std::string>> generateUserId(std::shared_ptr<RegistrationAPI> const& API, std::string const& dob,
        std::string const& emailId, std::string const& pan, std::string const& userName) const;
    /// "dd-MMM-yyyy".
    std::string dateToString(dispatch::Time date) const;
    /// The not-verified alert's text: the PAN, the KYC state in red, and the advice in grey.
    ui::AttributedString getAttributtedNotVerifiedText(std::string const& pan) const;
};

}

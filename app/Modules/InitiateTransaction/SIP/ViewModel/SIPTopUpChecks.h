// SIPTopUpChecks.h - the checks a top-up form's host runs after every change of the form.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "app/Modules/Validation/ValidationResult.h"

#include <optional>
#include <string>

namespace plenwick {

class SIPTopUpViewModel;

struct SIPTopUpCheckResults {
    ValidationResult amount = ValidationResult::empty();
    ValidationResult percentage = ValidationResult::empty();
    ValidationResult capAmount = ValidationResult::empty();
    /// The words under the top-up and cap amounts: only for an amount the form takes.
    std::string amountWords;
    std::string capAmountWords;
    /// No result carries a message and the form is complete.
    bool isValid = false;
};

/// The top-up amount and the percentage against the scheme's top-up limits (minimum 0 and
/// multiple 1 where the rules say nothing), and the cap amount against the instalment raised
/// by one step: by the percentage when one is typed (factor 1 when it is no number), else by
/// the top-up amount. `sipAmount` is the instalment's accepted text; no number counts 0.
SIPTopUpCheckResults sipTopUpChecks(SIPTopUpViewModel const& form, std::optional<SipSchemeValidationModel> const& rules,
    std::string const& sipAmount);

}

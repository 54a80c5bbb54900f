// PaymentFormSupport.h - what the payment screens of a purchase share: the payment part they
// open with, the outcome of an approval, the confirmation rule and the name fields' filter.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/Validation/ValidationResult.h"

#include <string>

namespace plenwick {

struct PurchaseApproveResponseModel;

/// One approval as a payment screen acts on it: the flag and message of the reply, and the
/// transaction id or payment link the screen goes on with (empty text when there is none).
struct PaymentOutcome {
    bool success = false;
    std::string message;
    std::string value;

    bool operator==(PaymentOutcome const&) const = default;
};

/// The request as a payment screen opens it: a payment part (an empty one when there was
/// none), the scheme's amount and the payment-mode code.
PurchaseRequestModel openedForPayment(PurchaseRequestModel request, std::string const& paymentMode);

/// Keeps the id of an approved transaction, so that a second Proceed approves the same record.
void keepApprovedId(PurchaseRequestModel& request, PurchaseApproveResponseModel const* reply);

/// A confirmation field's result: while the length step fails, a failure without a message
/// (nothing shown, not valid); then the confirmation step's own result.
ValidationResult confirmationResult(ValidationResult const& lengthStep, ValidationResult const& confirmStep);

/// The name fields accept one typed blank, a deletion, or text of letters and marks only.
bool acceptsNameReplacement(std::string const& replacement);

/// "₹  " and the scheme's amount in the shortest decimal text ("₹  5000.0"; 0.0 when absent).
std::string paymentAmountText(PurchaseRequestModel const& request);

}

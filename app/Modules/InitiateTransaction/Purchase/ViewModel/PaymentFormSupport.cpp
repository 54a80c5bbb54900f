/*
 * Small rules shared by the payment screens: a request is prepared when a screen opens, its fields
 * are checked while the user types, and the approved id is put back into it afterwards.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseApproveResponseModel.h"
#include "app/Modules/Validation/TextChecks.h"

namespace plenwick {

PurchaseRequestModel openedForPayment(PurchaseRequestModel request, std::string const& paymentMode)
{
    if (!request.paymentInfoModel)
        request.paymentInfoModel = PaymentInfoModel {};
    // Overwritten even when the scheme has no amount, so a figure from an earlier payment attempt
    // does not stay behind.
    request.paymentInfoModel->amount
        = request.purchaseSchemeModel ? request.purchaseSchemeModel->amount : std::optional<double>();
    request.paymentInfoModel->paymentMode = paymentMode;
    return request;
}

void keepApprovedId(PurchaseRequestModel& request, PurchaseApproveResponseModel const* reply)
{
    // A reply with a missing or empty id leaves the id already held untouched.
    if (reply && reply->transactionId && !reply->transactionId->empty())
        request.transactionId = reply->transactionId;
}

ValidationResult confirmationResult(ValidationResult const& lengthStep, ValidationResult const& confirmStep)
{
    if (!lengthStep.isValid())
        return ValidationResult::failed("");
    return confirmStep;
}

bool acceptsNameReplacement(std::string const& replacement)
{
    return replacement == " " || !textChecks::containsNonLetter(replacement);
}

std::string paymentAmountText(PurchaseRequestModel const& request)
{
    return reviewAmountText(request.purchaseSchemeModel ? request.purchaseSchemeModel->amount : std::optional<double>());
}

}

// ZORVFundsPaymentViewModel.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakePurchaseTransactionAPI;
class ValidationService;

/// Checks the seven transfer fields and approves the purchase with payment mode "ZORV" and the
/// five typed details (the confirmations are not sent). Make it with std::make_shared: the
/// approvals hold it weakly.
class ZORVFundsPaymentViewModel : public std::enable_shared_from_this<ZORVFundsPaymentViewModel> {
public:
    struct Input {
        rx::Observable<std::string> schemeAccNoField;
        rx::Observable<std::string> investorAccNoField;
        rx::Observable<std::string> cnfBankReferenceNoField;
        rx::Observable<std::string> bankReferenceNoField;
        rx::Observable<std::string> accHolderNameField;
        rx::Observable<std::string> cnfInvestorAccNoField;
        rx::Observable<std::string> bankBranchNameField;
        rx::Observable<rx::Unit> proceedTap;
    };
    struct Dependency {
        std::shared_ptr<MakePurchaseTransactionAPI> API;
        ValidationService const& validationService;
    };

    /// A copy of the request, with its payment part, amount and "ZORV".
    explicit ZORVFundsPaymentViewModel(PurchaseRequestModel const& modelObj);

    PurchaseRequestModel requestModel;
    std::optional<rx::Observable<ValidationResult>> validatedSchemeAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedInvestorAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedCnfBankReferenceNo;
    std::optional<rx::Observable<ValidationResult>> validatedBankReferenceNo;
    std::optional<rx::Observable<ValidationResult>> validatedAccHolderName;
    std::optional<rx::Observable<ValidationResult>> validatedCnfInvestorAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedBankBranchName;
    /// True while all seven fields are valid; repeats dropped.
    std::optional<rx::Observable<bool>> proceedEnabled;
    /// Emits each approval's outcome with the transaction id; a newer tap replaces one in flight.
    std::optional<rx::Observable<PaymentOutcome>> apiSucceeded;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    bool isValid = false;

    void bind(Input const& input, Dependency const& dependency);
};

}

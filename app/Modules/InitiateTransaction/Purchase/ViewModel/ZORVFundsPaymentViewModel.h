// ZORVFundsPaymentViewModel.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

namespace plenwick {

/// Checks the seven transfer fields and approves the purchase with payment mode "ZORV" and the
/// five typed details (the confirmations are not sent).
class ZORVFundsPaymentViewModel : public TransferPaymentViewModel {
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

    /// A copy of the request, with its payment part, amount and "ZORV".
    explicit ZORVFundsPaymentViewModel(PurchaseRequestModel const& modelObj);

    std::optional<rx::Observable<ValidationResult>> validatedSchemeAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedInvestorAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedCnfBankReferenceNo;
    std::optional<rx::Observable<ValidationResult>> validatedBankReferenceNo;
    std::optional<rx::Observable<ValidationResult>> validatedAccHolderName;
    std::optional<rx::Observable<ValidationResult>> validatedCnfInvestorAccNo;
    std::optional<rx::Observable<ValidationResult>> validatedBankBranchName;

    void bind(Input const& input, Dependency const& dependency);
};

}

// NEFTPaymentViewModel.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

namespace plenwick {

/// Checks the seven transfer fields and approves the purchase with payment mode "RTGS" and the
/// five typed details (the confirmations are not sent).
class NEFTPaymentViewModel : public TransferPaymentViewModel {
public:
    struct Input {
        rx::Observable<std::string> bankName;
        rx::Observable<std::string> branchName;
        rx::Observable<std::string> accountNumber;
        rx::Observable<std::string> verifyAccNo;
        rx::Observable<std::string> ifscCode;
        rx::Observable<std::string> utrNo;
        rx::Observable<std::string> verifyUTRNo;
        rx::Observable<rx::Unit> proceedTap;
    };

    /// A copy of the request, with its payment part, amount and "RTGS".
    explicit NEFTPaymentViewModel(PurchaseRequestModel const& modelObj);

    std::optional<rx::Observable<ValidationResult>> validatedBankName;
    std::optional<rx::Observable<ValidationResult>> validatedBranchName;
    std::optional<rx::Observable<ValidationResult>> validatedAccountNo;
    std::optional<rx::Observable<ValidationResult>> validatedVerifyAccountNo;
    std::optional<rx::Observable<ValidationResult>> validatedIFSCCode;
    std::optional<rx::Observable<ValidationResult>> validatedUTRNo;
    std::optional<rx::Observable<ValidationResult>> validatedVerifyUTRNo;

    void bind(Input const& input, Dependency const& dependency);
};

}

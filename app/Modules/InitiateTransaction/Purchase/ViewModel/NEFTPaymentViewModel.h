// NEFTPaymentViewModel.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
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

/// Checks the seven transfer fields and approves the purchase with payment mode "RTGS" and the
/// five typed details (the confirmations are not sent). Make it with std::make_shared: the
/// approvals hold it weakly.
class NEFTPaymentViewModel : public std::enable_shared_from_this<NEFTPaymentViewModel> {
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
    struct Dependency {
        std::shared_ptr<MakePurchaseTransactionAPI> API;
        ValidationService const& validationService;
    };

    /// A copy of the request, with its payment part, amount and "RTGS".
    explicit NEFTPaymentViewModel(PurchaseRequestModel const& modelObj);

    PurchaseRequestModel requestModel;
    std::optional<rx::Observable<ValidationResult>> validatedBankName;
    std::optional<rx::Observable<ValidationResult>> validatedBranchName;
    std::optional<rx::Observable<ValidationResult>> validatedAccountNo;
    std::optional<rx::Observable<ValidationResult>> validatedVerifyAccountNo;
    std::optional<rx::Observable<ValidationResult>> validatedIFSCCode;
    std::optional<rx::Observable<ValidationResult>> validatedUTRNo;
    std::optional<rx::Observable<ValidationResult>> validatedVerifyUTRNo;
    /// True while all seven fields are valid; repeats dropped.
    std::optional<rx::Observable<bool>> proceedEnabled;
    /// Emits each approval's outcome with the transaction id; a newer tap replaces one in flight.
    std::optional<rx::Observable<PaymentOutcome>> apiSucceeded;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    /// The last value of `proceedEnabled`, kept by the screen.
    bool isValid = false;

    void bind(Input const& input, Dependency const& dependency);
};

}

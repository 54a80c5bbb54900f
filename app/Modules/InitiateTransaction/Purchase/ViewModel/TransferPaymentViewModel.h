// TransferPaymentViewModel.h - what the two payments by a transfer made outside the app share:
// the request they approve, the Proceed gate and the approval on each tap.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;
class ValidationService;

/// Make the derived models with std::make_shared: the approvals hold them weakly.
class TransferPaymentViewModel : public std::enable_shared_from_this<TransferPaymentViewModel> {
public:
    struct Dependency {
        std::shared_ptr<MakePurchaseTransactionAPI> API;
        ValidationService const& validationService;
    };

    virtual ~TransferPaymentViewModel() = default;

    PurchaseRequestModel requestModel;
    /// True while all fields are valid; repeats dropped.
    std::optional<rx::Observable<bool>> proceedEnabled;
    /// Emits each approval's outcome with the transaction id; a newer tap replaces one in flight.
    std::optional<rx::Observable<PaymentOutcome>> apiSucceeded;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    /// The last value of `proceedEnabled`, kept by the screen.
    bool isValid = false;

protected:
    /// A copy of the request, with its payment part, amount and the payment-mode code.
    TransferPaymentViewModel(PurchaseRequestModel const& modelObj, std::string const& paymentMode);

    using Check = ValidationResult (ValidationService::*)(std::string const&) const;
    using ConfirmCheck = ValidationResult (ValidationService::*)(std::string const&, std::string const&) const;
    /// Fills the payment part from the typed texts, in the order they were handed to `bindApproval`.
    using FillPayment = std::function<void(PaymentInfoModel&, std::vector<std::string> const&)>;

    static rx::Observable<ValidationResult> validated(rx::Observable<std::string> const& text,
        ValidationService const& rules, Check check);
    /// A confirmation field: the length step, then the confirmation step.
    static rx::Observable<ValidationResult> confirmed(rx::Observable<std::string> const& number,
        rx::Observable<std::string> const& confirmation, ValidationService const& rules, ConfirmCheck lengthStep,
        ConfirmCheck confirmStep);

    /// Sets `proceedEnabled` from the results and `apiSucceeded`, `approving` from the taps.
    void bindApproval(std::vector<rx::Observable<ValidationResult>> const& results, rx::Observable<rx::Unit> const& proceedTap,
        std::vector<rx::Observable<std::string>> const& typed, FillPayment fill, Dependency const& dependency);
};

}

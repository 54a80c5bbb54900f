// TransferPaymentViewModel.h - a purchase paid by a transfer made outside the app (NEFT/RTGS or
// the group's fund transfer): the form's fields and rules, the Proceed gate and the approval.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;
class ValidationService;

/// One typed field of a transfer form.
struct TransferField {
    enum class Rule { name, accountNumber, ifscCode, referenceNumber, confirmsAccountNumber, confirmsReferenceNumber };
    Rule rule;
    /// Where the typed text goes in the payment part; a confirmation is not sent.
    std::optional<std::string> PaymentInfoModel::*sentAs = nullptr;
    /// A confirmation: the index of the field it repeats.
    std::size_t repeats = 0;
};

/// A payment by a transfer made outside the app: its payment-mode code and its fields, in the
/// order the screen lists them.
struct TransferForm {
    std::string paymentMode;
    std::vector<TransferField> fields;
};

/// Checks each field of the form and approves the purchase with the form's payment mode and the
/// typed details (the confirmations are not sent). Make the models with std::make_shared: the
/// approvals hold them weakly.
class TransferPaymentViewModel : public std::enable_shared_from_this<TransferPaymentViewModel> {
public:
    struct Dependency {
        std::shared_ptr<MakePurchaseTransactionAPI> API;
        ValidationService const& validationService;
    };

    /// A copy of the request, with its payment part, amount and the form's payment-mode code.
    TransferPaymentViewModel(PurchaseRequestModel const& modelObj, TransferForm const& form);
    virtual ~TransferPaymentViewModel() = default;

    TransferForm const& form;
    PurchaseRequestModel requestModel;
    /// The verdict on each field's text, one per field of the form; made by `bind`.
    std::vector<rx::Observable<ValidationResult>> validated;
    /// True while all fields are valid; repeats dropped.
    std::optional<rx::Observable<bool>> proceedEnabled;
    /// Emits each approval's outcome with the transaction id; a newer tap replaces one in flight.
    std::optional<rx::Observable<PaymentOutcome>> apiSucceeded;
    /// True while an approval is in flight.
    std::optional<rx::Observable<bool>> approving;
    /// The last value of `proceedEnabled`, kept by the screen.
    bool isValid = false;

    /// `texts` are the fields' texts in the form's order; each Proceed tap approves the latest.
    void bind(std::vector<rx::Observable<std::string>> const& texts, rx::Observable<rx::Unit> const& proceedTap,
        Dependency const& dependency);

private:
    void bindApproval(std::vector<rx::Observable<std::string>> const& texts, rx::Observable<rx::Unit> const& proceedTap,
        Dependency const& dependency);
};

/// The view model of the payment whose form `transferForm` gives.
template<TransferForm const& (*transferForm)()>
class TransferFormViewModel : public TransferPaymentViewModel {
public:
    static TransferForm const& form() { return transferForm(); }

    explicit TransferFormViewModel(PurchaseRequestModel const& modelObj) : TransferPaymentViewModel(modelObj, transferForm()) { }
};

}

// UPIPaymentViewModel.h - paying a saved purchase by UPI: check the virtual address, approve.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/VerifyVirtualAddressResponceModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakePurchaseTransactionAPI;
class ValidationService;

struct VerifyVirtualAddressResponceViewModel {
    VerifyVirtualAddressResponceModel modelObj;

    bool operator==(VerifyVirtualAddressResponceViewModel const&) const = default;
};

using VerifyAddressViewReply = Reply<VerifyVirtualAddressResponceViewModel>;
/// The approval as the screen reads it: the payment link ("" without one).
using UPIApproveReply = Reply<std::string>;

class UPIPaymentViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        rx::Observable<std::string> virtualAddress;
        rx::Observable<rx::Unit> proceedTaps;
        rx::Observable<rx::Unit> verifyTaps;
    };

    explicit UPIPaymentViewModel(PurchaseRequestModel modelObj);

    PurchaseRequestModel requestModel;
    /// Not read by this screen.
    std::optional<TransactType> transactionType;
    /// The e-mail rule on each typed address; typing withdraws an earlier verification.
    std::optional<rx::Observable<ValidationResult>> validatedVirtualAddress;
    rx::Variable<bool> virtualAddressVerified { false };
    /// A non-empty address that the last check found valid.
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<UPIApproveReply>> proceedObserverable;
    std::optional<rx::Observable<VerifyAddressViewReply>> verifyObserverable;
    /// The last value of `allFieldValid`, for the declaration tick.
    bool isValid = false;

    /// "₹  " and the scheme amount ("₹  5000.0"; 0.0 when absent).
    std::string amount() const;

    /// Verify and Proceed: the latest tap wins; each is counted in `activity` until its reply.
    void bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> const& API, ValidationService const& validationService);

private:
    rx::DisposeBag disposeBag_;
};

}

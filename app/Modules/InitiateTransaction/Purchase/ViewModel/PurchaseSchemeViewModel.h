// PurchaseSchemeViewModel.h - the purchase wizard's scheme page: the scheme, its options and
// the amount, checked against the scheme's rules.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeOptionsViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeValidationModel.h"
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

/// Owns the request's scheme part. A scheme is chosen, validated by the server (its rules fix
/// the investment and dividend options and the minimum), and an amount above 0 and at least the
/// minimum completes the page.
class PurchaseSchemeViewModel : public SchemeOptionsViewModel<PurchaseSchemeModel> {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// The amount field's text: its current text, then every edit.
        rx::Observable<std::string> amount;
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
        rx::Observable<rx::Unit> reinvestTape;
        rx::Observable<rx::Unit> payoutTaps;
    };

    explicit PurchaseSchemeViewModel(std::optional<PurchaseSchemeModel> model);

    /// Scheme, code and accepted amount present, a validation reply taken, an option fixed.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// The amount checks' result for each amount text, and again when a validation reply
    /// arrives (its minimum then applies to the text already typed).
    std::optional<rx::Observable<ValidationResult>> validatedAmountObservable;
    /// The last accepted amount text; empty while the text is empty, rejected or not above 0.
    /// An empty text leaves no amount in the request either.
    rx::Variable<std::string> amount { "" };
    rx::Variable<std::string> spelledOut { "" };
    rx::Variable<bool> isDividendSelected { false };
    /// The request's scheme part under the page's own name.
    PurchaseSchemeModel& purchaseSchemeModel = scheme_;
    std::optional<PurchaseSchemeValidationModel> schemeValidationModel;

    void bind(Input const& input);
    /// The server's rules of the current scheme, taken in on the main queue before delivery.
    rx::Observable<PurchaseSchemeValidationReply> schemeValidations(std::shared_ptr<MakePurchaseTransactionAPI> const& API,
        TransactType transactionType, std::string const& folioNumber);
    /// Applies the option rules of `schemeValidationModel`.
    void validate();
    /// Empty; text that cannot be sent as typed or is above `largestTypedAmount`
    /// (`typedQuantityFault`); "Minimum amount should be ₹ <min>"; success. Also spells out
    /// an amount it takes.
    ValidationResult validateAmount(std::string const& text);
    /// The page emptied its amount field (another scheme): a validation reply arriving later
    /// finds no text to accept again.
    void emptyAmount();

private:
    ValidationResult amountResult(std::string const& text) const;
    double minimumAmount() const;

    rx::Variable<std::string> amountText_ { "" };
    rx::Variable<int> validationCount_ { 0 };
    rx::DisposeBag disposeBag_;
};

}

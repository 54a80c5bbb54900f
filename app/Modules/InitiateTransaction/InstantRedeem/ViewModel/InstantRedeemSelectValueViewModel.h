// InstantRedeemSelectValueViewModel.h - the instant-redemption amount page's state.
#pragma once

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace plenwick {

class ValidationService;
struct InstantRedeemModel;

/// Checks the typed amount against the fixed minimum, the scheme's maximum and the holding's free
/// value, again whenever the maximum or the holding changes and whenever `validate()` is called
/// (the page does at each appearance), so a lower maximum never leaves an earlier success
/// standing. Without the holding of the chosen folio and scheme no amount passes. Only a
/// successful check keeps its amount; any other result keeps 0.
class InstantRedeemSelectValueViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// The least an instant redemption takes.
    static constexpr double minimumAmount = 5000;

    /// Starts from `model`, or from an empty amount.
    explicit InstantRedeemSelectValueViewModel(std::optional<RedeemAmountModel> model);
    InstantRedeemSelectValueViewModel(InstantRedeemSelectValueViewModel const&) = delete;
    InstantRedeemSelectValueViewModel& operator=(InstantRedeemSelectValueViewModel const&) = delete;

    RedeemAmountModel redeemSelectAmountModel;
    std::optional<std::string> schemeCode;
    std::optional<std::string> folioNumber;
    /// The amount in words.
    rx::Variable<std::string> spelledOut { "" };
    /// The result of the last check; `empty` at the start.
    rx::Variable<ValidationResult> validatedAmount { ValidationResult::empty() };
    /// Whether Next may be enabled; repeats dropped.
    rx::Observable<bool> nextEnabled;

    /// The saved amount as it is sent (`sentValueText`); "" without an amount.
    std::string enteredAmount() const;
    std::optional<std::string> const& maxValue() const { return maxValue_; }
    /// The scheme's maximum as text; a change checks the amount again.
    void setMaxValue(std::optional<std::string> maxValue);
    /// Takes the request's folio and scheme and the scheme's maximum (`maxAmount`).
    void prepare(InstantRedeemModel const& request);
    /// The page's part of the request: the amount as last checked.
    void collect(InstantRedeemModel& request) const;
    /// The request's scheme maximum rounded to two places ("5000.0"); "0.0" without one.
    static std::string maxAmount(InstantRedeemModel const& request);

    /// Keeps each text of `value` and checks it with `validationService`.
    void bind(rx::Observable<std::string> const& value, ValidationService const& validationService);
    /// Checks the text held now.
    void validate();
    /// Whether the holding of the folio and scheme chosen now is held.
    bool hasHolding() const { return freeValueAmount_ && holdingOf_ == chosen(); }
    /// Asks for the holding of the chosen folio and scheme. A reply for a folio or scheme no
    /// longer chosen is dropped; a successful one is checked against at once. On the main queue.
    rx::Observable<SchemeValueReply> fetchHolding(std::shared_ptr<MakeTransactionAPI> const& API);

private:
    using HoldingKey = std::pair<std::string, std::string>;
    HoldingKey chosen() const { return { folioNumber.value_or(""), schemeCode.value_or("") }; }

    std::optional<std::string> maxValue_;
    /// The free value of the holding, and the folio and scheme it belongs to.
    std::optional<double> freeValueAmount_;
    HoldingKey holdingOf_;
    /// Alive as long as the view model: a late holdings reply checks it before it stores.
    std::shared_ptr<InstantRedeemSelectValueViewModel*> self_ = std::make_shared<InstantRedeemSelectValueViewModel*>(this);
    std::string text_;
    ValidationService const* validationService_ = nullptr;
    rx::DisposeBag disposeBag_;
};

}

// InstantRedeemSelectValueViewModel.h - the instant-redemption amount page's state.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <optional>
#include <string>

namespace plenwick {

class ValidationService;

/// Checks the typed amount against the fixed minimum and the scheme's maximum, again whenever
/// the maximum changes and whenever `validate()` is called (the page does at each appearance),
/// so a lower maximum never leaves an earlier success standing. Only a successful check keeps
/// its amount; any other result keeps 0.
class InstantRedeemSelectValueViewModel {
public:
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

    /// The saved amount's whole part as plain digits; "" without an amount.
    std::string enteredAmount() const;
    std::optional<std::string> const& maxValue() const { return maxValue_; }
    /// The scheme's maximum as text; a change checks the amount again.
    void setMaxValue(std::optional<std::string> maxValue);
    /// Keeps each text of `value` and checks it with `validationService`.
    void bind(rx::Observable<std::string> const& value, ValidationService const& validationService);
    /// Checks the text held now.
    void validate();

private:
    std::optional<std::string> maxValue_;
    std::string text_;
    ValidationService const* validationService_ = nullptr;
    rx::DisposeBag disposeBag_;
};

}

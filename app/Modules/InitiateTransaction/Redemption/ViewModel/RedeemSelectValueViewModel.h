// RedeemSelectValueViewModel.h - the value page of a redemption: mode, value, limits and checks.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemValidationModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeRedeemTransactionAPI;

/// Holds the page's result, `redeemSelectAmountModel`, and checks each value against the
/// scheme's limits and the holding's free amount or units. Without holdings or limits every
/// value is invalid with no message. Text that cannot be sent as typed (`typedQuantityFault`)
/// fails before the limits are looked at.
class RedeemSelectValueViewModel {
public:
    /// Pre-fills the value from `model`: its amount when not 0 (mode amount), then its units
    /// when not 0 (mode units).
    explicit RedeemSelectValueViewModel(std::optional<RedeemAmountModel> model);
    RedeemSelectValueViewModel(RedeemSelectValueViewModel const&) = delete;
    RedeemSelectValueViewModel& operator=(RedeemSelectValueViewModel const&) = delete;

    /// The scheme changed since the limits were last asked for.
    bool isSchemeValueChanged = false;
    std::optional<std::string> folioNumber;
    /// The result of the last check; `empty` at the start.
    rx::Variable<ValidationResult> validValue { ValidationResult::empty() };
    /// The amount in words ("" in the units modes).
    rx::Variable<std::string> spelledOut { "" };
    /// The value text checked last.
    rx::Variable<std::string> valueString { "" };
    rx::DisposeBag disposeBag;
    RedeemAmountModel redeemSelectAmountModel;
    /// The holding, set by the wizard.
    std::optional<SchemeValueModel> schemeValueModel;
    /// The scheme's limits; cleared when the scheme changes, until its own arrive.
    std::optional<RedeemValidationModel> validationModel;
    /// The mode all free units is chosen.
    bool isAllFreeUnit = false;

    std::optional<std::string> const& schemeCode() const { return schemeCode_; }
    /// A present code that is new or differs marks the scheme changed and drops the old limits;
    /// an absent code changes nothing.
    void setSchemeCode(std::optional<std::string> code);

    /// Keeps each text of `value` as `valueString` and checks it (the current one first).
    void bind(rx::Observable<std::string> const& value);
    /// Asks for the limits of `schemeCode`; a reply with limits for the scheme still chosen
    /// replaces `validationModel`. On the main queue, shared with a replay of the latest.
    rx::Observable<StatusReply> redeemValidation(std::shared_ptr<MakeRedeemTransactionAPI> const& API, TransactType transactionType);
    /// Checks one value text in the current mode and keeps its number in the model.
    void validateValue(std::string const& value);

    static ValidationResult validateAmount(std::string const& text, RedeemValidationModel const& validationModel, double max);
    static ValidationResult validateUnits(std::string const& text, double min, double max);

private:
    std::optional<std::string> schemeCode_;
    /// Alive as long as the view model: a late limits reply checks it before it stores.
    std::shared_ptr<RedeemSelectValueViewModel*> self_ = std::make_shared<RedeemSelectValueViewModel*>(this);
};

}

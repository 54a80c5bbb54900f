// RedeemSelectValueViewModel.h - the value page of a redemption: mode, value, limits and checks.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemValidationModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeRedeemTransactionAPI;
struct RedeemModel;

/// Holds the page's result, `redeemSelectAmountModel`, and checks each value against the
/// scheme's limits and the holding's free amount or units. Without holdings or limits every
/// value is invalid with no message. Text the investor typed that cannot be sent as typed
/// (`typedQuantityFault`) fails before the limits are looked at; units the server sent (all
/// free units, a reopened redemption's units until they are edited) meet the limits alone. An
/// amount is spelt out only when it passes. The wizard hands over the scheme, folio and holding
/// with `prepare`.
class RedeemSelectValueViewModel : public std::enable_shared_from_this<RedeemSelectValueViewModel> {
public:
    /// Pre-fills the value from `model`: its amount when not 0 (mode amount), then its units
    /// when not 0 (mode units).
    explicit RedeemSelectValueViewModel(std::optional<RedeemAmountModel> model);
    RedeemSelectValueViewModel(RedeemSelectValueViewModel const&) = delete;
    RedeemSelectValueViewModel& operator=(RedeemSelectValueViewModel const&) = delete;

    /// The result of the last check; `empty` at the start.
    rx::Variable<ValidationResult> validValue { ValidationResult::empty() };
    /// The amount in words while it passes the checks; "" otherwise and in the units modes.
    rx::Variable<std::string> spelledOut { "" };
    /// The value text checked last.
    rx::Variable<std::string> valueString { "" };
    rx::DisposeBag disposeBag;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    RedeemAmountModel redeemSelectAmountModel;
    /// The scheme's limits; cleared when the scheme changes, until its own arrive.
    std::optional<RedeemValidationModel> validationModel;
    /// The mode all free units is chosen.
    bool isAllFreeUnit = false;

    std::optional<std::string> const& schemeCode() const { return schemeCode_; }
    std::optional<std::string> const& folioNumber() const { return folioNumber_; }
    /// The holding the value is checked against.
    std::optional<SchemeValueModel> const& schemeValueModel() const { return schemeValueModel_; }
    /// Whether the scheme changed since the limits were last asked for; lowers the mark, so the
    /// page asks once per change.
    bool takeSchemeChange();

    /// Takes the request's source: its scheme (a present code that is new or differs marks the
    /// scheme changed and drops the old limits; an absent one changes nothing), folio and holding.
    void prepare(RedeemModel const& request);
    /// The page's part of the request: the mode and value as last checked.
    void collect(RedeemModel& request) const;
    /// Whether the limits held are those of a scheme of type exactly "LIQUID".
    bool isLiquidScheme() const;

    /// Keeps each text of `value` as `valueString` and checks it (the current one first).
    void bind(rx::Observable<std::string> const& value);
    /// Asks for the limits of `schemeCode`; a reply with limits for the scheme still chosen
    /// replaces `validationModel` (of a view model still alive, held by a shared pointer). On the
    /// main queue, shared with a replay of the latest.
    rx::Observable<StatusReply> redeemValidation(std::shared_ptr<MakeRedeemTransactionAPI> const& API, TransactType transactionType);
    /// Checks one value text in the current mode and keeps its number in the model.
    void validateValue(std::string const& value);

    static ValidationResult validateAmount(std::string const& text, RedeemValidationModel const& validationModel, double max);
    static ValidationResult validateUnits(std::string const& text, double min, double max,
        ValueSource source = ValueSource::typed);

private:
    void setSchemeCode(std::optional<std::string> code);

    std::optional<std::string> schemeCode_;
    std::optional<std::string> folioNumber_;
    std::optional<SchemeValueModel> schemeValueModel_;
    /// The units text a reopened redemption brought, until the value is edited.
    std::optional<std::string> receivedUnits_;
    bool isSchemeValueChanged_ = false;
};

}

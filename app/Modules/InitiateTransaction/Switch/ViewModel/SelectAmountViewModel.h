// SelectAmountViewModel.h - the switch's amount page: mode, value, both schemes' limits and checks.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeSwitchTransactionAPI;
struct SwitchModel;

using SchemeValidationViewReply = Reply<SchemeValidationViewModel>;

/// Holds the page's result, `selectAmountModel()`, and checks each value against the source's
/// switch-out limits (S), the target's switch-in limits (T) and the holding's free value F (an
/// amount) or free units U (units, judged as units as a redemption's are: all of U priced at the
/// NAV may come to more than F, which is cut to paise). No check runs before the target's limits are known. Text the investor typed
/// that cannot be sent as typed (`typedQuantityFault`) fails before the limits are looked at;
/// units the server sent (all free units, a reopened switch's units until they are edited) meet
/// the limits alone. An amount is spelt out only when it passes. The wizard hands over the
/// source and the target's limits with `prepare`.
class SelectAmountViewModel {
public:
    /// Pre-fills the value from `model`: its amount when not 0 (by amount), then its units when
    /// not 0 (by units).
    explicit SelectAmountViewModel(std::optional<SelectAmountModel> model);
    SelectAmountViewModel(SelectAmountViewModel const&) = delete;
    SelectAmountViewModel& operator=(SelectAmountViewModel const&) = delete;

    rx::DisposeBag disposeBag;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// The result of the last check; `empty` at the start.
    rx::Variable<ValidationResult> validValue { ValidationResult::empty() };
    /// The amount in words while it passes the checks; "" otherwise and in the units modes.
    rx::Variable<std::string> spelledOut { "" };
    /// The value text checked last.
    rx::Variable<std::string> valueString { "" };
    /// The mode all free units is chosen.
    bool isAllFreeUnit = false;

    /// The mode and value as last checked.
    SelectAmountModel const& selectAmountModel() const { return selectAmountModel_; }
    bool isAmountSelected() const { return selectAmountModel_.isAmount; }
    /// The mode the investor chose: by amount, else by units.
    void setAmountSelected(bool byAmount) { selectAmountModel_.isAmount = byAmount; }
    std::optional<std::string> const& folio() const { return folio_; }
    std::optional<std::string> const& sourceSchemeCode() const { return sourceSchemeCode_; }
    /// The holding the value is checked against.
    std::optional<SchemeValueModel> const& schemeValue() const { return schemeValue_; }

    /// Takes the request's source (folio, holding and scheme) and the target's limits, which
    /// the request does not carry.
    void prepare(SwitchModel const& request, std::optional<SchemeValidationModel> targetLimits);
    /// The page's part of the request: the mode and value as last checked.
    void collect(SwitchModel& request) const;

    /// Keeps each text of `value` as `valueString` and checks it (the current one first).
    void bind(rx::Observable<std::string> const& value);
    /// Checks one text in the current mode; nothing without the target's limits.
    void validateValue(std::string const& value);
    void amountValidation(std::string const& value);
    void unitValidation(std::string const& value);
    static ValidationResult validateAmount(std::string const& text, double min, double max, double multiple, bool isELSSScheme);
    /// The source scheme's limits in the source folio; a success with a record replaces the
    /// source's limits held. On the main queue, shared with a replay of the latest.
    rx::Observable<SchemeValidationViewReply> schemeValidations(std::shared_ptr<MakeSwitchTransactionAPI> const& API,
        TransactType transactionType);

private:
    SelectAmountModel selectAmountModel_;
    std::optional<std::string> folio_;
    std::optional<std::string> sourceSchemeCode_;
    std::optional<SchemeValueModel> schemeValue_;
    /// The units text a reopened switch brought, until the value is edited.
    std::optional<std::string> receivedUnits_;
    std::optional<SchemeValidationModel> targetSchemeValidation_;
    SchemeValidationModel sourceSchemeValidationModel_;
    std::shared_ptr<SelectAmountViewModel*> self_ = std::make_shared<SelectAmountViewModel*>(this);
};

}

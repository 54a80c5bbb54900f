// SwitchTargetSchemeViewModel.h - the switch target page's state: the scheme, its limits in the
// source folio, and the dividend option they allow.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCheck.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeSwitchTransactionAPI;
class SchemeCellViewModel;
struct SchemeModel;
struct SwitchModel;

/// Owns the request's target part; the wizard hands over the source folio with `prepare`. A
/// scheme is taken from the list; its limits decide the investment option and, for a dividend
/// scheme, the dividend option (`applyDividendOptionRule`: the one chosen while allowed, else
/// reinvest where allowed, else payout, else none). Every change of the target part is written to
/// `schemeName`, then `schemeCode`.
class SwitchTargetSchemeViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
        rx::Observable<rx::Unit> reinvestTape;
        rx::Observable<rx::Unit> payoutTaps;
    };

    /// An empty target part when none is given.
    explicit SwitchTargetSchemeViewModel(std::optional<TargetSchemeModel> model);
    SwitchTargetSchemeViewModel(SwitchTargetSchemeViewModel const&) = delete;
    SwitchTargetSchemeViewModel& operator=(SwitchTargetSchemeViewModel const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<bool>> payoutObserverable;
    std::optional<rx::Observable<bool>> reinvestObserverable;
    rx::Variable<bool> dividendViewShowObservable { false };
    rx::Variable<bool> isPayoutObservable { false };
    rx::Variable<bool> isReinvestObservable { false };
    rx::Variable<bool> isValidationModelValid { false };
    rx::Variable<bool> dividendPayoutApplicable { true };
    rx::Variable<bool> dividendReinvestmentApplicable { true };
    /// The source folio; taken from the request each time the page is prepared.
    std::optional<std::string> const& folio() const { return folio_; }
    /// The current scheme's limits; none until they arrive for it.
    std::optional<SchemeValidationModel> const& schemeValidationModel() const { return schemeValidationModel_; }
    TargetSchemeModel const& targetSchemeModel() const { return targetSchemeModel_; }
    std::string schemeType() const { return targetSchemeModel_.schemeType.value_or(""); }

    /// Takes the request's source folio and scheme, which the target's list and limits are asked for.
    void prepare(SwitchModel const& request);
    /// The page's part of the request: the target as chosen.
    void collect(SwitchModel& request) const;
    /// Whether the chosen scheme is of type exactly "LIQUID".
    bool isLiquidScheme() const;

    void bind(Input const& input);
    /// Takes a list entry's name, code and type; its limits are asked anew. `chosenNow`: the
    /// investor took it, so the dividend option starts at the limits' default; a reopened target
    /// found again keeps the option saved with it.
    void updateSchemeData(SchemeModel const& schemeModel, bool chosenNow = true);
    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode);
    /// The current scheme's limits in `folio()`, on the main queue, shared with a replay of the latest.
    /// Next waits for them.
    rx::Observable<SchemeValidationViewReply> schemeValidations(std::shared_ptr<MakeSwitchTransactionAPI> const& API,
        TransactType transactionType);
    void validate(std::optional<SchemeValidationViewModel> const& schemeValidation);
    /// Whether a named target's limits must be asked again as the page shows again (`TargetSchemeCheck`).
    bool needsCheckAgain() const;

private:
    void targetSchemeModelChanged();

    TargetSchemeModel targetSchemeModel_;
    std::optional<std::string> folio_;
    /// The scheme switched out of, named in the limits ask so that the server refuses it as a target.
    std::optional<std::string> sourceSchemeCode_;
    TargetSchemeCheck check_;
    std::optional<SchemeValidationModel> schemeValidationModel_;
    std::shared_ptr<SwitchTargetSchemeViewModel*> self_ = std::make_shared<SwitchTargetSchemeViewModel*>(this);
};

}

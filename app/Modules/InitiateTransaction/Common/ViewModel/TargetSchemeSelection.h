// TargetSchemeSelection.h - the state the plans' target pages (STP, DTP) share: the scheme taken,
// whether its server check came back, and the reinvest and payout taps.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Owns the request's target part (`Model`: a scheme code, name and type, an investment and a
/// dividend option). Every change of it is written to `schemeName`, then `schemeCode`. The
/// flow's view model adds its own check of the scheme and its dividend rule.
template<class Model>
class TargetSchemeSelection {
public:
    struct Input {
        /// Replaces `schemeName`.
        rx::Variable<std::string> schemeName { "" };
        rx::Observable<rx::Unit> reinvestTape;
        rx::Observable<rx::Unit> payoutTaps;
    };

    /// An empty target part when none is given.
    explicit TargetSchemeSelection(std::optional<Model> model)
        : targetSchemeModel_(model.value_or(Model {}))
    {
        targetSchemeModelChanged();
    }
    TargetSchemeSelection(TargetSchemeSelection const&) = delete;
    TargetSchemeSelection& operator=(TargetSchemeSelection const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    /// Name and code present and the scheme's check taken; repeats dropped. Made by `bind`.
    std::optional<rx::Observable<bool>> allFieldValid;
    /// True after each payout tap, which sets "N". Made by `bind`.
    std::optional<rx::Observable<bool>> payoutObserverable;
    /// True after each reinvest tap, which sets "Y". Made by `bind`.
    std::optional<rx::Observable<bool>> reinvestObserverable;
    rx::Variable<bool> dividendViewShowObservable { false };
    rx::Variable<bool> isPayoutObservable { false };
    rx::Variable<bool> isValidationModelValid { false };

    Model const& targetSchemeModel() const { return targetSchemeModel_; }

    void bind(Input const& input)
    {
        schemeName = input.schemeName;
        payoutObserverable = input.payoutTaps.map([this](rx::Unit) { return chooseDividend("N"); }).share();
        reinvestObserverable = input.reinvestTape.map([this](rx::Unit) { return chooseDividend("Y"); }).share();
        allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(), isValidationModelValid.asObservable(),
            [](std::string const& name, std::string const& code, bool validated) { return !name.empty() && !code.empty() && validated; })
                            .distinctUntilChanged()
                            .shareReplay(1);
    }

    /// Takes a list entry's name, code and type; Next waits for the new scheme's check. The
    /// options stay until it comes.
    void updateSchemeData(SchemeModel const& schemeModel)
    {
        isValidationModelValid.setValue(false);
        targetSchemeModel_.schemeName = schemeModel.schemeName;
        targetSchemeModel_.schemeCode = schemeModel.schemeCode;
        targetSchemeModel_.schemeType = schemeModel.schemeType;
        targetSchemeModelChanged();
    }

    /// The first row with exactly this code (a row without one counts as "").
    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& code)
    {
        for (auto const& row : schemeCellVMs) {
            if (row.schemeModel.schemeCode.value_or("") == code)
                return row.schemeModel;
        }
        return std::nullopt;
    }

protected:
    void targetSchemeModelChanged()
    {
        schemeName.setValue(targetSchemeModel_.schemeName.value_or(""));
        schemeCode.setValue(targetSchemeModel_.schemeCode.value_or(""));
    }

    Model targetSchemeModel_;

private:
    bool chooseDividend(char const* option)
    {
        targetSchemeModel_.dividendOption = option;
        targetSchemeModelChanged();
        return true;
    }
};

}

// SchemeOptionsViewModel.h - what the purchase and SIP scheme pages share: the scheme part, its
// name and code, and the investment and dividend options its validation fixes.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DividendChoice.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenwick {

/// Owns a scheme part `Scheme` (a purchase's or an SIP's) with its name, code, type and options.
/// Every change of the name or code is written to `schemeName` and `schemeCode`; the payout and
/// reinvest taps choose the dividend option ("N", "Y").
template<class Scheme>
class SchemeOptionsViewModel {
public:
    explicit SchemeOptionsViewModel(Scheme scheme)
        : scheme_(std::move(scheme))
    {
        schemeModelChanged();
    }
    SchemeOptionsViewModel(SchemeOptionsViewModel const&) = delete;
    SchemeOptionsViewModel& operator=(SchemeOptionsViewModel const&) = delete;

    rx::Variable<std::string> schemeName { "" };
    rx::Variable<std::string> schemeCode { "" };
    std::optional<rx::Observable<bool>> payoutObserverable;
    std::optional<rx::Observable<bool>> reinvestObserverable;
    rx::Variable<bool> dividendViewShowObservable { false };
    rx::Variable<bool> isValidationModelValid { false };
    rx::Variable<bool> dividendPayoutApplicable { true };
    rx::Variable<bool> dividendReinvestmentApplicable { true };
    rx::Variable<bool> isPayoutObservable { false };
    rx::Variable<bool> isReinvestObservable { false };

    /// Takes a list entry's name, code and type; the scheme waits for its validation.
    void updateSchemeData(SchemeModel const& scheme)
    {
        scheme_.schemeName = scheme.schemeName;
        scheme_.schemeCode = scheme.schemeCode;
        scheme_.schemeType = scheme.schemeType;
        schemeModelChanged();
        isValidationModelValid.setValue(false);
    }

    static std::optional<SchemeModel> filterSchemeWithSchemeCode(std::vector<SchemeCellViewModel> const& schemeCellVMs,
        std::string const& schemeCode)
    {
        return schemeWithCode(schemeCellVMs, schemeCode);
    }

protected:
    /// `name` replaces `schemeName`; the taps choose the dividend option.
    void bindOptions(rx::Variable<std::string> const& name, rx::Observable<rx::Unit> const& reinvestTaps,
        rx::Observable<rx::Unit> const& payoutTaps)
    {
        schemeName = name;
        payoutObserverable = payoutTaps
                                 .map([this](rx::Unit) {
                                     scheme_.dividendOption = "N";
                                     return true;
                                 })
                                 .share();
        reinvestObserverable = reinvestTaps
                                   .map([this](rx::Unit) {
                                       scheme_.dividendOption = "Y";
                                       return true;
                                   })
                                   .share();
    }

    /// Fixes the options from a validation's rules and shows the dividend choice they allow.
    template<class Rules>
    DividendChoice applyDividendChoice(Rules const& rules)
    {
        auto choice = DividendChoice::from(rules.isGrowth, rules.dividendPayoutApplicable, rules.dividendReinvestmentApplicable);
        scheme_.investmentOption = choice.investmentOption;
        scheme_.dividendOption = choice.dividendOption;
        dividendViewShowObservable.setValue(choice.isDividend);
        if (choice.isDividend) {
            dividendPayoutApplicable.setValue(choice.payoutAllowed);
            dividendReinvestmentApplicable.setValue(choice.reinvestAllowed);
            isPayoutObservable.setValue(choice.payoutChosen);
            isReinvestObservable.setValue(choice.reinvestChosen);
        }
        return choice;
    }

    Scheme scheme_;

private:
    void schemeModelChanged()
    {
        schemeName.setValue(scheme_.schemeName.value_or(""));
        schemeCode.setValue(scheme_.schemeCode.value_or(""));
    }
};

}

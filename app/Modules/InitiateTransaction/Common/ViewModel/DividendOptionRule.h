// DividendOptionRule.h - how a target page reads a scheme's limits into its investment option
// and, for a dividend scheme, its default dividend option.
#pragma once

#include "app/Helper/Enums/InvestmentOption.h"

#include <optional>
#include <string>

namespace plenwick {

/// `limits` (with `investmentOption` and the two dividend flags) decide on `page` (a target
/// page's view model with its dividend observables) and on `target` (the target part): a scheme
/// that is exactly "DIVIDEND" shows the choice and takes reinvest ("Y") where allowed, else
/// payout ("N"), else nothing; an empty flag counts as allowed. Any other scheme hides the
/// choice and takes "Z"; an option in another letter case counts as none.
template<class Page, class Target, class Limits>
void applyDividendOptionRule(Page& page, Target& target, Limits const& limits)
{
    auto option = limits.investmentOption ? fromRawValue<InvestmentOption>(*limits.investmentOption) : std::nullopt;
    bool isDividend = option == InvestmentOption::dividend;
    target.investmentOption = std::string(rawValue(option.value_or(InvestmentOption::none)));
    if (!isDividend) {
        page.dividendViewShowObservable.setValue(false);
        target.dividendOption = "Z";
        return;
    }
    page.dividendViewShowObservable.setValue(true);
    bool payout = limits.dividendPayoutApplicable.value_or(true);
    bool reinvest = limits.dividendReinvestmentApplicable.value_or(true);
    page.dividendPayoutApplicable.setValue(payout);
    page.dividendReinvestmentApplicable.setValue(reinvest);
    page.isPayoutObservable.setValue(false);
    page.isReinvestObservable.setValue(false);
    target.dividendOption = "";
    if (reinvest) {
        page.isReinvestObservable.setValue(true);
        target.dividendOption = "Y";
    } else if (payout) {
        page.isPayoutObservable.setValue(true);
        target.dividendOption = "N";
    }
}

}

// DividendOptionRule.h - how a target page reads a scheme's limits into its investment option
// and, for a dividend scheme, its default dividend option.
#pragma once

#include "app/Helper/Enums/InvestmentOption.h"

#include <optional>
#include <string>

namespace plenwick {

/// `limits` (with `investmentOption` and the two dividend flags) decide on `page` (a target
/// page's view model with its dividend observables) and on `target` (the target part): a scheme
/// that is exactly "DIVIDEND" shows the choice and keeps the target's option ("Y" reinvest, "N"
/// payout) where the limits allow it, else takes reinvest where allowed, else payout, else
/// nothing; an empty flag counts as allowed. Any other scheme hides the choice and takes "Z"; an
/// option in another letter case counts as none. A target just chosen comes without an option.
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
    // The page asks again as it shows again: the investor's choice outlives the answer.
    bool choosePayout = payout && (target.dividendOption == std::optional<std::string>("N") || !reinvest);
    bool chooseReinvest = reinvest && !choosePayout;
    page.isPayoutObservable.setValue(false);
    page.isReinvestObservable.setValue(false);
    target.dividendOption = choosePayout ? "N" : chooseReinvest ? "Y" : "";
    page.isPayoutObservable.setValue(choosePayout);
    page.isReinvestObservable.setValue(chooseReinvest);
}

}

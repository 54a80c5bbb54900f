// PlanAmountRule.h - the amount check, the failures and the "today" of the systematic plans' transfer options.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"

#include <functional>
#include <string>

namespace plenwick {

struct PlanAmountLimits {
    double minAmount = 0;
    double maxAmount = 0;
    double multiples = 1;
};

/// A failed rule of a plan's transfer options, its message localised.
ValidationResult planRuleFailure(std::string const& message);

/// Empty; text that cannot be sent as typed (`typedQuantityFault`: blanks, no plain number such
/// as "1,000" or "-50", too many decimals, 0); below the minimum; above the maximum (when it is 0,
/// `largestTypedAmount`); off the multiple. The limits are asked for only once the text reads as
/// a number.
ValidationResult checkPlanAmount(std::string const& text, std::function<PlanAmountLimits()> const& limits);

/// The main queue's clock now, and the device's midnight of that day.
dispatch::Time planNow();
dispatch::Time planToday();

}

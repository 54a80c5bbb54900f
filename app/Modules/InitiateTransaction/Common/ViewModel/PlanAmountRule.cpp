/*
 * Judges a typed plan amount in a fixed order, where the first broken rule supplies the message,
 * and reads the clock that plan dates start from. Text faults come before the limits, and the
 * range comes before the multiple.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"

#include <cmath>

namespace plenwick {

ValidationResult planRuleFailure(std::string const& message)
{
    return ValidationResult::failed(store::localizedString(message));
}

ValidationResult checkPlanAmount(std::string const& text, std::function<PlanAmountLimits()> const& limits)
{
    if (text.empty())
        return ValidationResult::empty();
    // Text that is no plain number ("1,000") never becomes an amount.
    if (auto fault = typedQuantityFault(text, TypedQuantity::money))
        return planRuleFailure(*fault);
    double const value = readDecimal(text).value_or(0);
    // Called once per check, so the minimum, maximum and multiple all come from the same answer.
    auto const bounds = limits();
    // A scheme without a maximum of its own is bounded by the catalogue's largest amount.
    double const maximum = bounds.maxAmount != 0 ? bounds.maxAmount : largestTypedAmount;
    if (value < bounds.minAmount)
        return planRuleFailure("Minimum amount should be ₹ " + doubleText(bounds.minAmount));
    if (value > maximum)
        return planRuleFailure("Maximum amount should be ₹ " + doubleText(maximum));
    // Multiples count from zero, not from the minimum: with a minimum of 500 and a multiple of
    // 1000, 1500 leaves 500 and fails, while 2000 passes.
    if (std::fmod(value, bounds.multiples) == 0)
        return ValidationResult::success();
    return planRuleFailure("Amount should be multiple of " + doubleText(bounds.multiples));
}

dispatch::Time planNow()
{
    return dispatch::MainQueue::main().clock().now();
}

dispatch::Time planToday()
{
    auto now = planNow();
    // If no start of day is found, the current instant stands in, time of day included.
    return DeviceCalendar::startOfDay(now).value_or(now);
}

}

#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plenwick {

namespace {

ValidationResult failed(std::string const& message)
{
    return ValidationResult::failed(store::localizedString(message));
}

bool any(std::string const& text, int (*test)(int))
{
    return std::any_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

}

ValidationResult checkPlanAmount(std::string const& text, std::function<PlanAmountLimits()> const& limits)
{
    if (text.empty())
        return ValidationResult::empty();
    if (any(text, std::isspace))
        return failed("Spaces are not allowed");
    auto value = readDecimal(text);
    // Text that is no plain number ("1,000") never becomes an amount.
    if (any(text, std::isalpha) || !value)
        return failed("Only numbers are allowed");
    auto const bounds = limits();
    if (*value < bounds.minAmount)
        return failed("Minimum amount should be ₹ " + doubleText(bounds.minAmount));
    if (bounds.maxAmount != 0 && *value > bounds.maxAmount)
        return failed("Maximum amount should be ₹ " + doubleText(bounds.maxAmount));
    if (std::fmod(*value, bounds.multiples) == 0)
        return ValidationResult::success();
    return failed("Amount should be multiple of " + doubleText(bounds.multiples));
}

dispatch::Time planNow()
{
    return dispatch::MainQueue::main().clock().now();
}

dispatch::Time planToday()
{
    auto now = planNow();
    return DeviceCalendar::startOfDay(now).value_or(now);
}

}

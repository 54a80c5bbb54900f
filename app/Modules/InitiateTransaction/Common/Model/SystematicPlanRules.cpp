/*
 * Holds the shared state of a plan page and keeps amount, dates and choices in step with the
 * scheme's limits. A derived class restores saved values, then binds: bindChoices takes over the
 * page's inputs, and bindSelections subscribes to them last. An amount text goes through
 * validateAmount, and if accepted reaches the model through keepAmount. The callbacks capture this
 * object, so it must outlive the streams that use them.
 */
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanRules.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "platform/rx/Rx.h"

#include <climits>

namespace plenwick {

namespace {

std::optional<dispatch::Time> addingMonths(long long months, dispatch::Time date)
{
    // The cast below would change a count outside the range of int, so such a count gives no date
    // and leaves that end of the window absent.
    if (months < INT_MIN || months > INT_MAX)
        return std::nullopt;
    return DateUtils::dateByAddingNumberOfMonths(static_cast<int>(months), date);
}

}

void SystematicPlanRules::restore(std::optional<std::string> const& start, std::optional<std::string> const& end,
    std::optional<std::string> const& day, FrequencyType frequency, std::optional<double> savedValue)
{
    startDate.setValue(start.value_or(""));
    endDate.setValue(end.value_or(""));
    selectedDay.setValue(day.value_or(""));
    frequencyType = frequency;
    selectedFrequency.setValue(std::string(frequencyName(frequencyType)));
    amount.setValue(savedValue ? doubleText(*savedValue) : "");
    // Kept apart from the live amount so that updateAmountValue can try the restored text again
    // after a rejection has emptied amount.
    savedAmount = amount.value();
}

void SystematicPlanRules::setFixedAmount(bool fixedAmount)
{
    // The plain copy is set first, so an observer of the variable that calls fixedAmount() already
    // sees the new type.
    isFixedAmount_ = fixedAmount;
    isFixedAmount.setValue(fixedAmount);
}

void SystematicPlanRules::bindChoices(rx::Variable<std::string> const& day, rx::Variable<std::string> const& frequency,
    rx::Observable<rx::Unit> const& fixedAmountTapes, rx::Observable<rx::Unit> const& capitalAppreciationTapes)
{
    selectedFrequency = frequency;
    selectedDay = day;
    // The tap's effect runs inside the map, so without share each subscriber would call chooseType
    // again for the same tap.
    fixedAmountObservable = fixedAmountTapes
                                .map([this](rx::Unit) {
                                    chooseType(true);
                                    return true;
                                })
                                .share();
    capitalAppreciationObservable = capitalAppreciationTapes
                                        .map([this](rx::Unit) {
                                            chooseType(false);
                                            return true;
                                        })
                                        .share();
}

void SystematicPlanRules::bindSelections()
{
    // observerProperty
    selectedFrequency.asObservable()
        .subscribe([this](std::string const& name) { updateFrequecnyType(name); })
        .disposed(disposeBag_);
    selectedDay.asObservable()
        .subscribe([this](std::string const&) {
            // isBound_ is still false while this subscription is made, so a day delivered at that
            // moment does not empty restored values.
            if (isBound_)
                dayChanged();
        })
        .disposed(disposeBag_);
    daySelectedObservable = selectedDay.asObservable().map([](std::string const& day) { return !day.empty(); });
    allFieldValidObservable = rx::combineLatest(selectedFrequency.asObservable(), amount.asObservable(), startDate.asObservable(),
        endDate.asObservable(), noOfInstallments.asObservable(),
        [](std::string const& frequency, std::string const& amountText, std::string const& start, std::string const& end,
            std::string const& count) {
            // A daily plan is complete with amount and count, even while both dates are empty; the
            // count is not required for other frequencies.
            if (frequency == "Daily")
                return !amountText.empty() && !count.empty();
            return !frequency.empty() && !amountText.empty() && !start.empty() && !end.empty();
        })
                                  .distinctUntilChanged()
                                  .shareReplay(1);
    isBound_ = true;
}

ValidationResult SystematicPlanRules::takeAmount(std::string const& text)
{
    auto result = validateAmount(text);
    if (result.isValid()) {
        amount.setValue(text);
        keepAmount(readDecimal(text));
    } else {
        // Emptying the amount also turns allFieldValidObservable false, since both of its branches
        // need one; keepAmount is called for accepted text only.
        amount.setValue("");
    }
    return result;
}

void SystematicPlanRules::updateAmountValue()
{
    // Judges the saved text by the limits as they stand now, which may differ from those at
    // restore.
    auto result = validateAmount(savedAmount);
    amount.setValue(result.isValid() ? savedAmount : "");
    if (!amount.value().empty())
        keepAmount(readDecimal(amount.value()));
}

ValidationResult SystematicPlanRules::validateAmount(std::string const& text)
{
    auto result = checkPlanAmount(text, [this] { return amountValidation(); });
    spelledOut.setValue(spellOutTaken(text, result));
    return result;
}

SystematicPlanRules::AmountLimits SystematicPlanRules::amountLimitsOf(FrequencyType frequency) const
{
    auto const* limits = planLimits();
    if (!limits)
        return {};
    auto sent = limits->limitsOf(frequency);
    // Each missing figure gets its own default: a minimum of 500 sent alone gives (500, 0, 1).
    return { sent.minAmt.value_or(0), sent.maxAmt.value_or(0), sent.amtMultiples.value_or(1) };
}

DateWindow SystematicPlanRules::monthsEndDate(dispatch::Time start, int monthsPerStep, FrequencyType frequency) const
{
    auto const* limits = planLimits();
    auto sent = limits ? limits->limitsOf(frequency) : FrequencyLimits {};
    // The first instalment falls on the start date, so n instalments span n - 1 steps. With 3
    // months a step and a minimum of 6, the earliest end is 15 months on: a start in January 2025
    // gives April 2026. Without a minimum it is the start itself.
    auto earliest = addingMonths(monthsPerStep * (sent.minInstallmentNumber.value_or(1) - 1), start);
    auto latest = sent.maxInstallmentNumber ? addingMonths(monthsPerStep * (*sent.maxInstallmentNumber - 1), start) : planEndLimit();
    return { earliest, latest };
}

std::optional<dispatch::Time> SystematicPlanRules::planEndLimit()
{
    return DateUtils().convertStringToDate(std::string(latestPlanEnd));
}

}

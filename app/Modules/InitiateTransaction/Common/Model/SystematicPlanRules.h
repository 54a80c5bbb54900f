// SystematicPlanRules.h - what the STP and SWP transfer options share: the page's state, the
// choice of type, the amount rule over the scheme's limits and the end of a plan run by months.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>

namespace plenwick {

/// The days a date calendar may offer; each end absent only when the time type cannot hold it.
struct DateWindow {
    std::optional<dispatch::Time> minimumDate;
    std::optional<dispatch::Time> maximumDate;

    bool operator==(DateWindow const&) const = default;
};

/// The derived view model holds the plan's model and limits; these rules reach them through
/// the hooks below. Dates are calendar dates in the device's time zone.
class SystematicPlanRules {
public:
    SystematicPlanRules(SystematicPlanRules const&) = delete;
    SystematicPlanRules& operator=(SystematicPlanRules const&) = delete;
    virtual ~SystematicPlanRules() = default;

    /// The amount text at construction.
    std::string savedAmount;

    // Made by the derived `bind`; they do their work while the page subscribes.
    /// True after each type tap (a tap on the other type resets the choices first).
    std::optional<rx::Observable<bool>> fixedAmountObservable;
    std::optional<rx::Observable<bool>> capitalAppreciationObservable;
    /// The verdict on each amount text; an accepted one becomes `amount` and the model's.
    std::optional<rx::Observable<ValidationResult>> validatedAmountObservable;
    /// Daily: amount and count; otherwise frequency, amount and both dates. Repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValidObservable;
    /// Whether a day is chosen.
    std::optional<rx::Observable<bool>> daySelectedObservable;

    /// The frequency's display name ("Weekly"), or empty.
    rx::Variable<std::string> selectedFrequency { "" };
    /// The accepted count of a daily plan, or empty.
    rx::Variable<std::string> noOfInstallments { "" };
    /// Written through `setFixedAmount`; read with `fixedAmount()`.
    rx::Variable<bool> isFixedAmount { true };
    rx::Variable<std::string> startDate { "" };
    rx::Variable<std::string> endDate { "" };
    /// A weekday name or a day of the month, or empty.
    rx::Variable<std::string> selectedDay { "" };
    FrequencyType frequencyType = FrequencyType::none;
    /// The accepted amount text, or empty.
    rx::Variable<std::string> amount { "" };
    rx::Variable<std::string> spelledOut { "" };
    rx::Variable<bool> amountFieldEnabled { false };
    rx::Variable<bool> selectDayEnabled { false };

    /// The current type: a boolean variable hands out no value of its own safely (a vector of
    /// bools lends no reference to its last element), so the rules keep it.
    bool fixedAmount() const { return isFixedAmount_; }

    /// A type as its button's tap chooses it; the same type changes nothing.
    virtual void chooseType(bool fixedAmount) = 0;
    /// The frequency rule: the inputs offered, the dates emptied, the model's frequency code.
    virtual void updateFrequecnyType(std::string const& selectedFrequency) = 0;
    /// Takes `savedAmount` as the amount when it passes the amount rules.
    void updateAmountValue();

    using AmountLimits = PlanAmountLimits;
    /// The limits of the current frequency; (0, 0, 1) without limits.
    virtual AmountLimits amountValidation() = 0;
    /// Checks the text against `amountValidation`, and spells out an amount it takes.
    ValidationResult validateAmount(std::string const& text);

    /// The latest end of a plan whose scheme sends no maximum instalment number.
    static constexpr char const* latestPlanEnd = "31-Dec-2036";

protected:
    SystematicPlanRules() = default;

    /// The scheme's limits, once handed over.
    virtual SystematicPlanLimits const* planLimits() const = 0;
    /// Sets the model's amount.
    virtual void keepAmount(std::optional<double> value) = 0;
    /// A new day after binding: what depended on it is emptied.
    virtual void dayChanged() = 0;

    /// The values a saved model restores.
    void restore(std::optional<std::string> const& start, std::optional<std::string> const& end,
        std::optional<std::string> const& day, FrequencyType frequency, std::optional<double> savedValue);
    void setFixedAmount(bool fixedAmount);
    /// The page's pickers and the type taps; call first in `bind`.
    void bindChoices(rx::Variable<std::string> const& day, rx::Variable<std::string> const& frequency,
        rx::Observable<rx::Unit> const& fixedAmountTapes, rx::Observable<rx::Unit> const& capitalAppreciationTapes);
    /// The choices' effects and the page's completeness; call last in `bind`.
    void bindSelections();
    /// Checks an amount text; an accepted one becomes `amount` and the model's.
    ValidationResult takeAmount(std::string const& text);
    /// The frequency's amount limits as the server sent them: (min, max, multiple) or (0, 0, 1).
    AmountLimits amountLimitsOf(FrequencyType frequency) const;
    /// The end of a plan of `frequency` that moves `monthsPerStep` months a step, from its
    /// instalment limits; `latestPlanEnd` without a maximum.
    DateWindow monthsEndDate(dispatch::Time start, int monthsPerStep, FrequencyType frequency) const;
    static std::optional<dispatch::Time> planEndLimit();

    /// Set once bound: only then do the investor's changes empty what depended on them.
    bool isBound_ = false;
    bool isFixedAmount_ = true;
    rx::DisposeBag disposeBag_;
};

}

/*
 * Holds the rules of an STP's transfer option: the frequencies and days offered, the dates a
 * calendar may show, and the counts and amounts that pass. State is kept twice, in the rx
 * variables for the page and in transferOptionModel for the request, so a change often has to
 * touch both. Frequency comes first, because windows, limits and the stored day depend on
 * frequencyType; then the start date, which empties the end date; then the end date. End windows
 * and limits also need schemeValidationModel, which is set from outside.
 */
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Enums/DayName.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace plenwick {

namespace {

// The date helper takes an int, so a day count outside that range gives no date instead of a
// wrapped number. An absent date passes through as absent, which lets callers chain steps without
// testing each one.
std::optional<dispatch::Time> addingDays(long long days, std::optional<dispatch::Time> date)
{
    if (!date || days < INT_MIN || days > INT_MAX)
        return std::nullopt;
    return DateUtils::dateByAddingNumberOfDays(static_cast<int>(days), *date);
}

bool hasSpace(std::string const& text)
{
    // Read as unsigned char because std::isspace and std::isalpha are undefined for negative
    // values, which the bytes of non-ASCII text can be where char is signed.
    for (unsigned char c : text) {
        if (std::isspace(c))
            return true;
    }
    return false;
}

bool hasLetter(std::string const& text)
{
    for (unsigned char c : text) {
        if (std::isalpha(c))
            return true;
    }
    return false;
}

/// A count as typed: a whole number, or LLONG_MAX when its digits overflow; nothing for any
/// other text.
std::optional<long long> readCount(std::string const& text)
{
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested before the error code: on overflow from_chars still moves past all the digits, so
    // "99999999999999999999" goes on to the range test below, while "12.5" stops at the point and
    // gives nothing.
    if (end != digits.data() + digits.size())
        return std::nullopt;
    // The extreme value lets the caller's ordinary minimum and maximum comparisons refuse an
    // overflowing count.
    if (error == std::errc::result_out_of_range)
        return digits.starts_with('-') ? LLONG_MIN : LLONG_MAX;
    if (error != std::errc())
        return std::nullopt;
    return value;
}

}

STPTransferOptionViewModel::STPTransferOptionViewModel(std::optional<STPTransferOptionModel> modelObj, TransactType transactType)
    : transferOptionModel(modelObj.value_or(STPTransferOptionModel {}))
{
    // A flex STP is "T" whatever was saved and counts as a fixed amount. A plain STP without a
    // saved type starts as "F"; with one, everything but "F" is treated as capital appreciation.
    if (transactType == TransactType::flexSTP) {
        transferOptionModel.stpType = "T";
        setFixedAmount(true);
    } else if (!transferOptionModel.stpType) {
        transferOptionModel.stpType = "F";
        setFixedAmount(true);
    } else {
        setFixedAmount(*transferOptionModel.stpType == "F");
    }
    auto const& saved = transferOptionModel;
    // A missing or unknown frequency code becomes none, so the rest of a saved plan can still be
    // restored.
    auto frequency = saved.frequency ? fromRawValue<FrequencyType>(*saved.frequency) : std::nullopt;
    restore(saved.startDate, saved.endDate, saved.stpDay, frequency.value_or(FrequencyType::none), saved.amount);
    // The count is not among restore's arguments, so it is put back separately.
    noOfInstallments.setValue(saved.noOfInstallments ? std::to_string(*saved.noOfInstallments) : "");
}

std::vector<FrequencyType> STPTransferOptionViewModel::frequencyDataSource() const
{
    if (isFixedAmount_)
        return { FrequencyType::daily, FrequencyType::weekly, FrequencyType::monthly, FrequencyType::quarterly };
    return { FrequencyType::monthly, FrequencyType::quarterly };
}

std::vector<std::string> STPTransferOptionViewModel::dayDataSource() const
{
    // These names are read back from selectedDay with fromRawValue<DayName>, so their spelling
    // must stay equal to that enum's raw values.
    if (frequencyType == FrequencyType::weekly)
        return { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday" };
    return { "1", "5", "10", "15", "20", "25" };
}

void STPTransferOptionViewModel::bind(Input const& input)
{
    bindChoices(input.selectedDay, input.frequency, input.fixedAmountTapes, input.capitalAppreciationTapes);
    validatedAmountObservable = input.amount.map([this](std::string const& text) { return takeAmount(text); }).share();
    // Checking a count also stores it and sets both dates, so the stream is shared: several
    // subscribers do not repeat that work for one text.
    validatedInstallmentObservable = input.installment
                                         .map([this](std::string const& text) {
                                             auto result = validateInstallment(text);
                                             if (result.isValid())
                                                 takeInstallments(text);
                                             else
                                                 noOfInstallments.setValue("");
                                             return result;
                                         })
                                         .share();
    bindSelections();
}

// The dates were chosen for the earlier day, and a weekly start window is built around that day,
// so both are dropped from the page's variables and from the model.
void STPTransferOptionViewModel::dayChanged()
{
    startDate.setValue("");
    endDate.setValue("");
    transferOptionModel.startDate.reset();
    transferOptionModel.endDate.reset();
}

void STPTransferOptionViewModel::chooseType(bool fixedAmount)
{
    // Choosing the type already set must not wipe what has been entered.
    if (isFixedAmount_ == fixedAmount)
        return;
    setFixedAmount(fixedAmount);
    // The two types offer different frequencies, so the rows that depend on one stay off until a
    // frequency is chosen again.
    selectDayEnabled.setValue(false);
    dateEnabled.setValue(false);
    noOfInstallmentEnabled.setValue(false);
    // Keeps the "0.01" that updateFrequecnyType sets for a capital appreciation plan from turning
    // up as a typed fixed amount.
    if (fixedAmount)
        amount.setValue("");
    transferOptionModel.stpType = fixedAmount ? "F" : "V";
    startDate.setValue("");
    endDate.setValue("");
    selectedFrequency.setValue("");
    selectedDay.setValue("");
    spelledOut.setValue("");
}

// Empties what was entered for one target, in the model and in the variables. Type and frequency
// are not touched, so the investor need not choose them again.
void STPTransferOptionViewModel::resetData()
{
    transferOptionModel.amount.reset();
    transferOptionModel.noOfInstallments.reset();
    transferOptionModel.stpDay.reset();
    transferOptionModel.startDate.reset();
    transferOptionModel.endDate.reset();
    amount.setValue("");
    noOfInstallments.setValue("");
    selectedDay.setValue("");
    startDate.setValue("");
    endDate.setValue("");
    spelledOut.setValue("");
}

void STPTransferOptionViewModel::updateFrequecnyType(std::string const& name)
{
    // These are the settings for a frequency with a day and dates; the branches below change what
    // differs. A daily plan turns both off because takeInstallments works its dates out from the
    // count.
    selectDayEnabled.setValue(true);
    dateEnabled.setValue(true);
    noOfInstallmentEnabled.setValue(false);
    // The page empties its amount field on every frequency; a fixed amount typed for the
    // earlier frequency is not kept behind it.
    if (isBound_ && isFixedAmount_) {
        amount.setValue("");
        transferOptionModel.amount.reset();
    }
    if (name == "Weekly") {
        frequencyType = FrequencyType::weekly;
    } else if (name == "Monthly" || name == "Quarterly") {
        frequencyType = name == "Monthly" ? FrequencyType::monthly : FrequencyType::quarterly;
        // Capital appreciation has no typed amount. Its "0.01" is set here and reaches the model
        // through readDecimal at the end of this method.
        amount.setValue(isFixedAmount_ ? "" : "0.01");
    } else if (name == "Daily") {
        frequencyType = FrequencyType::daily;
        selectDayEnabled.setValue(false);
        dateEnabled.setValue(false);
        noOfInstallmentEnabled.setValue(true);
    } else {
        frequencyType = FrequencyType::none;
        selectDayEnabled.setValue(false);
    }
    // Amount limits depend on the frequency, so the field stays closed while there is none. It
    // also stays closed for capital appreciation, whose amount is not typed.
    amountFieldEnabled.setValue(!name.empty() && isFixedAmount_);
    startDate.setValue("");
    endDate.setValue("");
    if (frequencyType != FrequencyType::none)
        transferOptionModel.frequency = std::string(rawValue(frequencyType));
    if (!amount.value().empty())
        transferOptionModel.amount = readDecimal(amount.value());
}

// Stores the start date and the transfer day that belongs to it. A weekly plan takes the day from
// the chosen weekday, even when no date is given; the others take the day of the month, so 15
// March stores "15".
void STPTransferOptionViewModel::updateStartDate(std::optional<dispatch::Time> date)
{
    DateUtils dates;
    if (date) {
        auto text = dates.convertDateToString(date).value_or("");
        startDate.setValue(text);
        transferOptionModel.startDate = text;
        // The old end date was chosen against the old start, so it has to be picked again.
        endDate.setValue("");
        transferOptionModel.endDate.reset();
    }
    if (frequencyType == FrequencyType::weekly) {
        if (auto day = fromRawValue<DayName>(selectedDay.value()))
            transferOptionModel.stpDay = std::to_string(weekdayNumber(*day));
    } else if (date) {
        transferOptionModel.stpDay = std::to_string(DeviceCalendar::component(CalendarUnit::day, *date));
    }
}

void STPTransferOptionViewModel::updateEndDate(std::optional<dispatch::Time> date)
{
    // Clears the message left by an earlier refused date before the new one is judged.
    endDateErrorMessage.setValue(ValidationResult::success());
    if (!date)
        return;
    auto text = DateUtils().convertDateToString(date).value_or("");
    auto typed = readDecimal(amount.value());
    if (frequencyType == FrequencyType::weekly && typed) {
        // Reads startDate, so the start must be set before the end. An ELSS target or an amount of
        // 1000 or more needs 6 weekly transfers, a smaller amount 12.
        int count = getNumberOfInstallment(startDate.value(), text);
        int required = isELSS() || *typed >= 1000 ? 6 : 12;
        if (count < required) {
            endDateErrorMessage.setValue(ValidationResult::failed(
                store::localizedString("Number of installment should be") + " " + std::to_string(required)));
            endDate.setValue("");
            transferOptionModel.endDate = "";
            return;
        }
    }
    endDate.setValue(text);
    transferOptionModel.endDate = text;
}

int STPTransferOptionViewModel::getNumberOfInstallment(std::string const& fromDateStr, std::string const& toDateStr) const
{
    DateUtils dates;
    auto from = dates.convertStringToDate(fromDateStr);
    auto to = dates.convertStringToDate(toDateStr);
    if (!from || !to)
        return 6;
    // Both ends count as transfers and part weeks are dropped: 1 March to 5 April is 35 days, so
    // 35 / 7 + 1 = 6, while 4 April gives 34 / 7 + 1 = 5.
    return DeviceCalendar::difference(CalendarUnit::day, *from, *to) / 7 + 1;
}

DateWindow STPTransferOptionViewModel::startDateBasedOnValidation() const
{
    auto start = planToday();
    switch (frequencyType) {
    case FrequencyType::daily:
        return { addingDays(3, start), addingDays(12, start) };
    case FrequencyType::weekly: {
        auto day = fromRawValue<DayName>(selectedDay.value());
        auto earliest = addingDays(3, start);
        if (day) {
            int wanted = weekdayNumber(*day);
            // Offsets 3 to 9 are seven days in a row, so the wanted weekday falls on one of them
            // and stays within the 12-day end. If today is a Monday and Wednesday is wanted,
            // offset 3 is a Thursday and the search ends at offset 9.
            for (int offset = 3; offset <= 9; ++offset) {
                auto candidate = addingDays(offset, start);
                if (candidate && DeviceCalendar::component(CalendarUnit::weekday, *candidate) == wanted) {
                    earliest = candidate;
                    break;
                }
            }
        }
        return { earliest, addingDays(12, start) };
    }
    case FrequencyType::monthly:
    case FrequencyType::quarterly:
        return { addingDays(10, start), addingDays(90, start) };
    // frequencyDataSource does not offer these, so the window shrinks to today.
    case FrequencyType::halfYearly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    return { start, start };
}

DateWindow STPTransferOptionViewModel::endDateBasedOnValidation() const
{
    auto start = DateUtils().convertStringToDate(startDate.value());
    // Without limits or a readable start date no end can be worked out, so the window is just the
    // present moment.
    if (!schemeValidationModel || !start)
        return { planNow(), planNow() };
    switch (frequencyType) {
    case FrequencyType::daily:
        return dailyEndDate(*start);
    case FrequencyType::weekly:
        return weeklyEndDate(*start);
    case FrequencyType::monthly:
        return monthsEndDate(*start, 1, frequencyType);
    case FrequencyType::quarterly:
        return monthsEndDate(*start, 3, frequencyType);
    case FrequencyType::halfYearly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    return { planNow(), planNow() };
}

DateWindow STPTransferOptionViewModel::dailyEndDate(dispatch::Time start) const
{
    auto const& limits = *schemeValidationModel;
    // The start date is itself the first transfer, hence the minus one: a minimum of 6 from 10
    // June gives 15 June as the earliest end. Without a maximum, planEndLimit closes the window.
    auto earliest = addingDays(limits.dailyMinInstallmentNumber.value_or(1) - 1, start);
    auto latest = limits.dailyMaxInstallmentNumber ? addingDays(*limits.dailyMaxInstallmentNumber - 1, start) : planEndLimit();
    return { earliest, latest };
}

DateWindow STPTransferOptionViewModel::weeklyEndDate(dispatch::Time start) const
{
    auto const& limits = *schemeValidationModel;
    long long transfers = limits.weeklyMinInstallmentNumber.value_or(1);
    // A typed amount replaces the scheme's own minimum. The 6 or 12 must match updateEndDate, or
    // the calendar would offer dates that method refuses. With 500 and no ELSS target, the
    // earliest end is (12 - 1) * 7 = 77 days after the start, which updateEndDate counts as 12.
    if (auto typed = readDecimal(amount.value()))
        transfers = isELSS() || *typed >= 1000 ? 6 : 12;
    auto earliest = addingDays((transfers - 1) * 7, start);
    auto latest = limits.weeklyMaxInstallmentNumber ? addingDays((*limits.weeklyMaxInstallmentNumber - 1) * 7, start) : planEndLimit();
    return { earliest, latest };
}

bool STPTransferOptionViewModel::isELSS() const
{
    // False while there are no limits, so the amount alone then decides between 6 and 12
    // transfers.
    return schemeValidationModel && schemeValidationModel->schemeType == std::optional<std::string>("ELSS");
}

STPTransferOptionViewModel::AmountLimits STPTransferOptionViewModel::amountValidation()
{
    if (!schemeValidationModel)
        return {};
    auto const& limits = *schemeValidationModel;
    switch (frequencyType) {
    case FrequencyType::weekly:
        // This is more than a query: for a weekly plan the amount decides how many transfers are
        // needed, so an end date chosen earlier may no longer fit and is dropped.
        endDate.setValue("");
        transferOptionModel.endDate.reset();
        // The 500 is fixed here and not read from the scheme, unlike the limits of the other
        // frequencies.
        return { 500, limits.weeklyMaxAmt.value_or(0), isELSS() ? 500 : limits.weeklyAmtMultiples.value_or(1) };
    case FrequencyType::monthly:
    case FrequencyType::quarterly:
        return amountLimitsOf(frequencyType);
    case FrequencyType::daily:
    case FrequencyType::halfYearly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    // The daily limits also serve while no frequency has been chosen.
    return amountLimitsOf(FrequencyType::daily);
}

STPTransferOptionViewModel::InstallmentLimits STPTransferOptionViewModel::installmentValidation() const
{
    if (!schemeValidationModel)
        return {};
    bool own = frequencyType == FrequencyType::weekly || frequencyType == FrequencyType::monthly
        || frequencyType == FrequencyType::quarterly;
    auto limits = schemeValidationModel->limitsOf(own ? frequencyType : FrequencyType::daily);
    // An absent limit becomes 0, which validateInstallment reads as "no maximum" and which, as a
    // minimum, refuses just negative counts.
    return { limits.minInstallmentNumber.value_or(0), limits.maxInstallmentNumber.value_or(0) };
}

ValidationResult STPTransferOptionViewModel::validateInstallment(std::string const& text)
{
    if (text.empty())
        return ValidationResult::empty();
    if (hasSpace(text))
        return planRuleFailure("Spaces are not allowed");
    if (hasLetter(text))
        return planRuleFailure("Only numbers are allowed");
    auto count = readCount(text);
    // Text that is no whole number counts as 0 here, so the scheme's minimum is reported first:
    // "1.5" against a minimum of 6 gives the minimum message, and against 0 it reaches the "Only
    // numbers" message below.
    long long value = count.value_or(0);
    auto limits = installmentValidation();
    if (value < limits.minInstallment)
        return planRuleFailure("Minimum Installment should be " + std::to_string(limits.minInstallment));
    if (limits.maxInstallment != 0 && value > limits.maxInstallment)
        return planRuleFailure("Maximum Installment should not be more than " + std::to_string(limits.maxInstallment));
    // A count that is no whole number gives no dates.
    if (!count)
        return planRuleFailure("Only numbers are allowed");
    // The count is later added as days to the earliest start, today plus 3, so it may not lead
    // past planEndLimit, whatever the scheme allows. If 100 days lie between the two, 100 passes
    // and 101 is refused.
    auto first = addingDays(3, planToday());
    auto last = planEndLimit();
    if (first && last) {
        long long largest = DeviceCalendar::difference(CalendarUnit::day, *first, *last);
        if (value > largest)
            return planRuleFailure("Maximum Installment should not be more than " + std::to_string(std::max(largest, 0LL)));
    }
    return ValidationResult::success();
}

// Expects text that validateInstallment has passed, and sets the plan's dates from it: a count of
// 10 starts the plan 3 days from today and ends it 13 days from today.
void STPTransferOptionViewModel::takeInstallments(std::string const& text)
{
    auto count = readCount(text);
    if (!count)
        return;
    noOfInstallments.setValue(text);
    transferOptionModel.noOfInstallments = *count;
    auto first = addingDays(3, planToday());
    // Must come before updateEndDate, because it empties the end date.
    updateStartDate(first);
    updateEndDate(addingDays(*count, first));
}

}

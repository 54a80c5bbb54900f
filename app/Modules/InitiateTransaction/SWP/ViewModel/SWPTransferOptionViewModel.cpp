/*
 * Turns the page's choices into `transferOptionModel`, changing the observable values the page
 * shows and the model side by side. The choices depend on each other in order: type, frequency,
 * day, start date, end date, and a change to one clears what follows from it. The scheme's limits
 * arrive separately; they set the window for the end date and the bounds for the amount, so their
 * arrival re-examines both.
 */
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

bool isPlanFrequency(FrequencyType frequency)
{
    return frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly || frequency == FrequencyType::halfYearly
        || frequency == FrequencyType::yearly;
}

}

SWPTransferOptionViewModel::SWPTransferOptionViewModel(std::optional<SWPTransferOptionModel> modelObj)
    : transferOptionModel(modelObj.value_or(SWPTransferOptionModel {}))
{
    // Must come first, since the next line dereferences the type. Any type other than "F", not
    // just "V", then reads as capital appreciation.
    if (!transferOptionModel.swpType)
        transferOptionModel.swpType = "F";
    setFixedAmount(*transferOptionModel.swpType == "F");
    auto const& saved = transferOptionModel;
    // A saved text that names no frequency, or one a plan cannot use such as weekly, is restored
    // as none.
    auto frequency = saved.frequency ? fromRawValue<FrequencyType>(*saved.frequency) : std::nullopt;
    restore(saved.startDate, saved.endDate, saved.swpDay, frequency && isPlanFrequency(*frequency) ? *frequency : FrequencyType::none,
        saved.amount);
}

std::vector<FrequencyType> SWPTransferOptionViewModel::frequencyDataSource() const
{
    if (isFixedAmount_)
        return { FrequencyType::monthly, FrequencyType::quarterly, FrequencyType::halfYearly };
    return { FrequencyType::quarterly, FrequencyType::halfYearly, FrequencyType::yearly };
}

std::vector<std::string> SWPTransferOptionViewModel::dayDataSource() const
{
    std::vector<std::string> days;
    // Every month has a 28th, so each day offered exists in February too.
    for (int day = 1; day <= 28; ++day)
        days.push_back(std::to_string(day));
    return days;
}

void SWPTransferOptionViewModel::bind(Input const& input)
{
    bindChoices(input.selectedDay, input.frequency, input.fixedAmountTapes, input.capitalAppreciationTapes);
    input.amount
        .subscribe([this](std::string const& text) {
            amountText_ = text;
            checkAmount(text);
        })
        .disposed(disposeBag_);
    validatedAmountObservable = amountVerdict_.asObservable();
    bindSelections();
}

void SWPTransferOptionViewModel::dayChanged()
{
    // The model's `swpDay` goes with the dates and is written again from the next start date, in
    // `updateStartDate`.
    clearDates();
}

void SWPTransferOptionViewModel::clearDates()
{
    startDate.setValue("");
    endDate.setValue("");
    transferOptionModel.startDate.reset();
    transferOptionModel.endDate.reset();
    transferOptionModel.swpDay.reset();
}

void SWPTransferOptionViewModel::chooseType(bool fixedAmount)
{
    // Tapping the type already chosen must not wipe the entries below.
    if (isFixedAmount_ == fixedAmount)
        return;
    setFixedAmount(fixedAmount);
    selectDayEnabled.setValue(false);
    // Drops the "300" that capital appreciation puts in, which would otherwise stand as the fixed
    // amount.
    if (fixedAmount) {
        amount.setValue("");
        amountText_.clear();
        transferOptionModel.amount.reset();
    }
    transferOptionModel.swpType = fixedAmount ? "F" : "V";
    clearDates();
    selectedFrequency.setValue("");
    selectedDay.setValue("");
}

void SWPTransferOptionViewModel::updateFrequecnyType(std::string const& name)
{
    selectDayEnabled.setValue(true);
    // Only these four exact texts count; anything else, the empty text included, gives none.
    if (name == "Monthly")
        frequencyType = FrequencyType::monthly;
    else if (name == "Quarterly")
        frequencyType = FrequencyType::quarterly;
    else if (name == "Half Yearly")
        frequencyType = FrequencyType::halfYearly;
    else if (name == "Yearly")
        frequencyType = FrequencyType::yearly;
    else
        frequencyType = FrequencyType::none;
    if (frequencyType == FrequencyType::none) {
        selectDayEnabled.setValue(false);
    } else if (isFixedAmount_) {
        // The page empties its amount field too; a later check of the limits finds it empty.
        amount.setValue("");
        amountText_.clear();
        transferOptionModel.amount.reset();
    } else {
        amount.setValue("300");
    }
    // The user can type an amount only for a fixed amount with a frequency chosen; for capital
    // appreciation the value is set above.
    amountFieldEnabled.setValue(!name.empty() && isFixedAmount_);
    clearDates();
    if (frequencyType != FrequencyType::none)
        transferOptionModel.frequency = std::string(rawValue(frequencyType));
    // With capital appreciation and "Quarterly", `amount` holds "300" by now and the model gets
    // 300. With a fixed amount and "Quarterly" it was just emptied, so the model's amount stays
    // reset.
    if (!amount.value().empty())
        transferOptionModel.amount = readDecimal(amount.value());
}

void SWPTransferOptionViewModel::updateStartDate(std::optional<dispatch::Time> date)
{
    // No date leaves the earlier start, day and end untouched.
    if (!date)
        return;
    auto text = DateUtils().convertDateToString(date).value_or("");
    startDate.setValue(text);
    transferOptionModel.startDate = text;
    // The day of withdrawal follows the start date: a start on 15 March gives "15".
    transferOptionModel.swpDay = std::to_string(DeviceCalendar::component(CalendarUnit::day, *date));
    // The window for the end date is counted from the start date, so an end chosen for the earlier
    // start no longer holds.
    endDate.setValue("");
    transferOptionModel.endDate.reset();
}

void SWPTransferOptionViewModel::updateEndDate(std::optional<dispatch::Time> date)
{
    if (!date)
        return;
    auto text = DateUtils().convertDateToString(date).value_or("");
    endDate.setValue(text);
    transferOptionModel.endDate = text;
}

void SWPTransferOptionViewModel::checkAmount(std::string const& text)
{
    amountVerdict_.setValue(takeAmount(text));
}

DateWindow SWPTransferOptionViewModel::startDateBasedOnValidation() const
{
    auto start = planToday();
    // The start lies 10 to 120 days after today, both ends included in the window: on 1 March that
    // is 11 March to 29 June. Without a usable frequency the window shrinks to today.
    if (isPlanFrequency(frequencyType))
        return { DateUtils::dateByAddingNumberOfDays(10, start), DateUtils::dateByAddingNumberOfDays(120, start) };
    return { start, start };
}

DateWindow SWPTransferOptionViewModel::endDateBasedOnValidation() const
{
    auto start = DateUtils().convertStringToDate(startDate.value());
    // Limits, a readable start date and a plan frequency are all needed; lacking one, both ends
    // are the present moment.
    if (!schemeValidationModel || !start || !isPlanFrequency(frequencyType))
        return { planNow(), planNow() };
    // The length of one period in months. Monthly keeps the 1; half-yearly, for example, passes 6
    // to `monthsEndDate` with the start date.
    int monthsPerStep = 1;
    if (frequencyType == FrequencyType::quarterly)
        monthsPerStep = 3;
    else if (frequencyType == FrequencyType::halfYearly)
        monthsPerStep = 6;
    else if (frequencyType == FrequencyType::yearly)
        monthsPerStep = 12;
    return monthsEndDate(*start, monthsPerStep, frequencyType);
}

SWPTransferOptionViewModel::AmountLimits SWPTransferOptionViewModel::amountValidation()
{
    switch (frequencyType) {
    case FrequencyType::monthly:
    case FrequencyType::quarterly:
    case FrequencyType::halfYearly:
        return amountLimitsOf(frequencyType);
    case FrequencyType::daily:
    case FrequencyType::weekly:
    // Yearly is offered only for capital appreciation, whose amount is set to 300 rather than
    // typed, so it gets the default limits like the unused frequencies.
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    return {};
}

void SWPTransferOptionViewModel::limitsArrived(DateWindow const& before)
{
    // The end date was chosen in the window of the earlier limits: it stays while the new ones
    // give the same window and it lies in it (the same scheme's limits asked for again).
    auto window = endDateBasedOnValidation();
    // An empty or unreadable end date gives no value here, counts as not kept and is cleared from
    // the model as well.
    auto chosen = DateUtils().convertStringToDate(endDate.value());
    // Both bounds are tested for presence before they are dereferenced, and a date equal to either
    // bound is kept.
    bool kept = chosen && window == before && window.minimumDate && window.maximumDate && *window.minimumDate <= *chosen
        && *chosen <= *window.maximumDate;
    if (!kept) {
        endDate.setValue("");
        transferOptionModel.endDate.reset();
    }
    // A fixed amount is checked against the new limits at once.
    if (isBound_ && isFixedAmount_)
        checkAmount(amountText_);
}

rx::Observable<SWPLimitsReply> SWPTransferOptionViewModel::schemeValidations(std::shared_ptr<MakeSWPTransactionAPI> const& API,
    TransactType transactionType, std::string const& schemeCode)
{
    // The move to the main queue comes before the map because the map changes this object's state.
    // Sharing the result keeps a second subscriber from running the map, and with it
    // `limitsArrived`, again for the same reply.
    return API->schemeValidation(schemeCode, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([this](SWPSchemeValidationReply const& reply) {
            SWPLimitsReply passed { .success = reply.success, .message = reply.message, .payload = std::nullopt };
            // A failed reply, or one without a payload, passes on its message and leaves the
            // earlier limits in force.
            if (reply.success && reply.payload) {
                // Taken before the new limits are stored, because `endDateBasedOnValidation` reads
                // `schemeValidationModel`; afterwards the old window could not be worked out.
                auto window = endDateBasedOnValidation();
                schemeValidationModel = *reply.payload;
                passed.payload = SWPSchemeValidationViewModel { *reply.payload };
                limitsArrived(window);
            }
            return passed;
        })
        .shareReplay(1);
}

}

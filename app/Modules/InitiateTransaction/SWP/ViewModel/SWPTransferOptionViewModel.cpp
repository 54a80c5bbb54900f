#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"
#include "platform/rx/Schedulers.h"

#include <climits>

namespace plenwick {

namespace {

std::optional<dispatch::Time> addingMonths(long long months, dispatch::Time date)
{
    if (months < INT_MIN || months > INT_MAX)
        return std::nullopt;
    return DateUtils::dateByAddingNumberOfMonths(static_cast<int>(months), date);
}

bool isPlanFrequency(FrequencyType frequency)
{
    return frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly || frequency == FrequencyType::halfYearly
        || frequency == FrequencyType::yearly;
}

}

SWPTransferOptionViewModel::SWPTransferOptionViewModel(std::optional<SWPTransferOptionModel> modelObj)
    : transferOptionModel(modelObj.value_or(SWPTransferOptionModel {}))
{
    if (!transferOptionModel.swpType)
        transferOptionModel.swpType = "F";
    setFixedAmount(*transferOptionModel.swpType == "F");
    startDate.setValue(transferOptionModel.startDate.value_or(""));
    endDate.setValue(transferOptionModel.endDate.value_or(""));
    selectedDay.setValue(transferOptionModel.swpDay.value_or(""));
    auto frequency = transferOptionModel.frequency ? fromRawValue<FrequencyType>(*transferOptionModel.frequency) : std::nullopt;
    frequencyType = frequency && isPlanFrequency(*frequency) ? *frequency : FrequencyType::none;
    selectedFrequency.setValue(std::string(frequencyName(frequencyType)));
    amount.setValue(transferOptionModel.amount ? doubleText(*transferOptionModel.amount) : "");
    savedAmount = amount.value();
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
    for (int day = 1; day <= 28; ++day)
        days.push_back(std::to_string(day));
    return days;
}

void SWPTransferOptionViewModel::bind(Input const& input)
{
    selectedFrequency = input.frequency;
    selectedDay = input.selectedDay;
    fixedAmountObservable = input.fixedAmountTapes
                                .map([this](rx::Unit) {
                                    chooseType(true);
                                    return true;
                                })
                                .share();
    capitalAppreciationObservable = input.capitalAppreciationTapes
                                        .map([this](rx::Unit) {
                                            chooseType(false);
                                            return true;
                                        })
                                        .share();
    input.amount
        .subscribe([this](std::string const& text) {
            amountText_ = text;
            takeAmount(text);
        })
        .disposed(disposeBag_);
    validatedAmountObservable = amountVerdict_.asObservable();

    // observerProperty
    selectedFrequency.asObservable()
        .subscribe([this](std::string const& name) { updateFrequecnyType(name); })
        .disposed(disposeBag_);
    selectedDay.asObservable()
        .subscribe([this](std::string const&) {
            if (isBound_)
                clearDates();
        })
        .disposed(disposeBag_);
    daySelectedObservable = selectedDay.asObservable().map([](std::string const& day) { return !day.empty(); });
    allFieldValidObservable = rx::combineLatest(selectedFrequency.asObservable(), amount.asObservable(), startDate.asObservable(),
        endDate.asObservable(),
        [](std::string const& frequency, std::string const& amountText, std::string const& start, std::string const& end) {
            return !frequency.empty() && !amountText.empty() && !start.empty() && !end.empty();
        })
                                  .distinctUntilChanged()
                                  .shareReplay(1);
    isBound_ = true;
}

void SWPTransferOptionViewModel::setFixedAmount(bool fixedAmount)
{
    isFixedAmount_ = fixedAmount;
    isFixedAmount.setValue(fixedAmount);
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
    if (isFixedAmount_ == fixedAmount)
        return;
    setFixedAmount(fixedAmount);
    selectDayEnabled.setValue(false);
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
    amountFieldEnabled.setValue(!name.empty() && isFixedAmount_);
    clearDates();
    if (frequencyType != FrequencyType::none)
        transferOptionModel.frequency = std::string(rawValue(frequencyType));
    if (!amount.value().empty())
        transferOptionModel.amount = readDecimal(amount.value());
}

void SWPTransferOptionViewModel::updateStartDate(std::optional<dispatch::Time> date)
{
    if (!date)
        return;
    auto text = DateUtils().convertDateToString(date).value_or("");
    startDate.setValue(text);
    transferOptionModel.startDate = text;
    transferOptionModel.swpDay = std::to_string(DeviceCalendar::component(CalendarUnit::day, *date));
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

void SWPTransferOptionViewModel::takeAmount(std::string const& text)
{
    auto result = validateAmount(text);
    if (result.isValid()) {
        amount.setValue(text);
        transferOptionModel.amount = readDecimal(text);
    } else {
        amount.setValue("");
    }
    amountVerdict_.setValue(result);
}

void SWPTransferOptionViewModel::updateAmountValue()
{
    auto result = validateAmount(savedAmount);
    amount.setValue(result.isValid() ? savedAmount : "");
    if (!amount.value().empty())
        transferOptionModel.amount = readDecimal(amount.value());
}

DateWindow SWPTransferOptionViewModel::startDateBasedOnValidation() const
{
    auto start = planToday();
    if (isPlanFrequency(frequencyType))
        return { DateUtils::dateByAddingNumberOfDays(10, start), DateUtils::dateByAddingNumberOfDays(120, start) };
    return { start, start };
}

DateWindow SWPTransferOptionViewModel::endDateBasedOnValidation() const
{
    auto start = DateUtils().convertStringToDate(startDate.value());
    if (!schemeValidationModel || !start || !isPlanFrequency(frequencyType))
        return { planNow(), planNow() };
    auto const& limits = *schemeValidationModel;
    int monthsPerStep = 1;
    std::optional<long long> min = limits.monMinInstallmentNumber;
    std::optional<long long> max = limits.monMaxInstallmentNumber;
    if (frequencyType == FrequencyType::quarterly) {
        monthsPerStep = 3;
        min = limits.quarterlyMinInstallmentNumber;
        max = limits.quarterlyMaxInstallmentNumber;
    } else if (frequencyType == FrequencyType::halfYearly) {
        monthsPerStep = 6;
        min = limits.halfYearlyMinInstallmentNumber;
        max = limits.halfYearlyMaxInstallmentNumber;
    } else if (frequencyType == FrequencyType::yearly) {
        monthsPerStep = 12;
        min = limits.yearlyMinInstallmentNumber;
        max = limits.yearlyMaxInstallmentNumber;
    }
    auto earliest = addingMonths(monthsPerStep * (min.value_or(1) - 1), *start);
    auto latest = max ? addingMonths(monthsPerStep * (*max - 1), *start)
                      : DateUtils().convertStringToDate(std::string(STPTransferOptionViewModel::latestPlanEnd));
    return { earliest, latest };
}

SWPTransferOptionViewModel::AmountLimits SWPTransferOptionViewModel::amountValidation() const
{
    if (!schemeValidationModel)
        return {};
    auto const& limits = *schemeValidationModel;
    switch (frequencyType) {
    case FrequencyType::monthly:
        return { limits.monMinAmt.value_or(0), limits.monMaxAmt.value_or(0), limits.monAmtMultiples.value_or(1) };
    case FrequencyType::quarterly:
        return { limits.quarterlyMinAmt.value_or(0), limits.quarterlyMaxAmt.value_or(0), limits.quarterlyAmtMultiples.value_or(1) };
    case FrequencyType::halfYearly:
        return { limits.halfYearlyMinAmt.value_or(0), limits.halfYearlyMaxAmt.value_or(0), limits.halfYearlyAmtMultiples.value_or(1) };
    case FrequencyType::daily:
    case FrequencyType::weekly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    return {};
}

ValidationResult SWPTransferOptionViewModel::validateAmount(std::string const& text)
{
    spelledOut.setValue(spellOutStyle(text));
    return checkPlanAmount(text, [this] { return amountValidation(); });
}

void SWPTransferOptionViewModel::limitsArrived()
{
    // The end window follows the limits; a fixed amount is checked against them at once.
    endDate.setValue("");
    transferOptionModel.endDate.reset();
    if (isBound_ && isFixedAmount_)
        takeAmount(amountText_);
}

rx::Observable<SWPLimitsReply> SWPTransferOptionViewModel::schemeValidations(std::shared_ptr<MakeSWPTransactionAPI> const& API,
    TransactType transactionType, std::string const& schemeCode)
{
    return API->schemeValidation(schemeCode, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([this](SWPSchemeValidationReply const& reply) {
            SWPLimitsReply passed { .success = reply.success, .message = reply.message, .payload = std::nullopt };
            if (reply.success && reply.payload) {
                schemeValidationModel = *reply.payload;
                passed.payload = SWPSchemeValidationViewModel { *reply.payload };
                limitsArrived();
            }
            return passed;
        })
        .shareReplay(1);
}

}

/*
 * Holds the instalment being edited twice over: as observable texts for the page and as
 * transferOptionModel for the request. The host calls prepare to supply the scheme's limits and
 * bind to wire the taps and the amount field; judging before prepare uses a minimum of 0 and a
 * multiple of 1. Each amount text runs through judgeAmount, which looks up the limits of the
 * model's frequency code, so the frequency has to be applied before the amount is judged. The date
 * windows are computed on request from the start date text and those same limits.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipAmountRules.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

namespace {

// Has to stay in the pattern of dateFormat, because parse reads it like any typed date.
constexpr char const* lastEndDate = "31-Dec-2040";
constexpr char const* dateFormat = "dd-MMM-yyyy";

std::optional<dispatch::Time> parse(std::string const& text)
{
    if (text.empty())
        return std::nullopt;
    return DateFormatter(dateFormat).dateFrom(text);
}

std::string format(dispatch::Time date)
{
    return DateFormatter(dateFormat).stringFrom(date);
}

}

// Seeds the observable texts from the model without judging the amount; updateAmountValue does
// that later from savedAmount, once the limits are known.
SipInstallmentViewModel::SipInstallmentViewModel(std::optional<SipTransferOptionModel> modelObj)
    : transferOptionModel(modelObj ? *modelObj : SipTransferOptionModel::fromDict(Dict::object()))
{
    startDate.setValue(transferOptionModel.startDate.value_or(""));
    endDate.setValue(transferOptionModel.endDate.value_or(""));
    selectedDay.setValue(transferOptionModel.day.value_or(""));
    auto const& code = transferOptionModel.frequency;
    frequencyType = code ? fromRawValue<FrequencyType>(*code).value_or(FrequencyType::monthly) : FrequencyType::monthly;
    selectedFrequency.setValue(std::string(frequencyName(frequencyType)));
    if (transferOptionModel.amount)
        amount.setValue(doubleText(*transferOptionModel.amount));
    savedAmount = amount.value();
}

void SipInstallmentViewModel::prepare(SipRequestModel const& request, std::optional<SipSchemeValidationModel> limits)
{
    schemeValidationModel = std::move(limits);
    folioNumber = request.folioId;
    schemeCode = request.schemeModel ? request.schemeModel->schemeCode : std::nullopt;
}

std::pair<bool, std::string> SipInstallmentViewModel::nonAWPOTMBank(std::string const& otmFrequency) const
{
    if (otmFrequency == "AWP" || frequencyType != FrequencyType::daily)
        return { false, "" };
    return { true,
        store::localizedString("This OTM Bank does not have OTM frequency As & when presented. To proceed with Daily SIP "
                               "OTM frequency As & when presented is mandatory.") };
}

// The lambdas capture this, so the view model must outlive the streams built here. The side
// effects sit inside map and run only while a stream is subscribed; shareReplay(1) lets several
// subscribers share one run per event and hands a late one the latest result.
void SipInstallmentViewModel::bind(Input const& input)
{
    auto frequencyTap = [this](rx::Observable<rx::Unit> const& taps, char const* name) {
        return taps
            .map([this, name](rx::Unit) {
                // Compared before the name is set; afterwards the two would be equal and another
                // frequency would never be noticed.
                bool another = selectedFrequency.value() != name;
                // The subscription made in observerProperty passes this name to
                // updateFrequecnyType, so judgeAmount below works with the new frequency's limits.
                selectedFrequency.setValue(name);
                // Empties only the page's text. On a tap of the frequency already chosen, the
                // accepted amount in transferOptionModel stays until a text is judged again.
                amount.setValue("");
                startDate.setValue("");
                endDate.setValue("");
                // Another frequency empties the field: no amount accepted under the one before counts.
                if (another)
                    judgeAmount("", AmountJudgement::afresh);
                return true;
            })
            .shareReplay(1);
    };
    dailyObservable = frequencyTap(input.dailyTapes, "Daily");
    monthlyObservable = frequencyTap(input.monthlyTapes, "Monthly");
    quaterlyObservable = frequencyTap(input.quaterlyTapes, "Quarterly");
    // Typed and re-shown texts share one path, so both follow the same rule for keeping the
    // earlier amount.
    validatedAmountObservable = rx::merge(input.amount, shownAmount_.asObservable())
                                    .map([this](std::string const& text) { return judgeAmount(text, AmountJudgement::keepingAccepted); })
                                    .shareReplay(1);
    endDateObservable = input.defaultEndDateTap
                            .map([this](rx::Unit) {
                                auto date = getDefaultEndDate();
                                if (!date) {
                                    endDate.setValue("");
                                    return false;
                                }
                                auto text = format(*date);
                                // The tap works as a toggle: when the default date is already
                                // shown, a second tap empties it, which also turns
                                // allFieldValidObservable false.
                                if (text == endDate.value()) {
                                    endDate.setValue("");
                                    return false;
                                }
                                endDate.setValue(text);
                                transferOptionModel.endDate = text;
                                return true;
                            })
                            .shareReplay(1);
    observerProperty();
}

// With a minimum of 500, a multiple of 100 and 1000 accepted, typing 1050 fails: amount becomes ""
// and Review is held back, yet the model keeps 1000 and nothing is emitted. Judged afresh, the
// same text would drop the 1000 and emit an absent amount.
ValidationResult SipInstallmentViewModel::judgeAmount(std::string const& text, AmountJudgement how)
{
    auto [minimum, multiple] = amountValidation();
    auto result = validateAmount(text, minimum, multiple, false);
    spelledOut.setValue(spellOutTaken(text, result));
    // Only a number above 0 is an instalment.
    auto value = readDecimal(text);
    // The result alone is not enough: with a minimum of 0 and a multiple of 1, "0" passes the
    // checks but is not accepted.
    bool accepted = result.isValid() && value && *value > 0;
    amount.setValue(accepted ? text : "");
    auto kept = accepted ? value : std::nullopt;
    // The earlier amount is tested again because the scheme or frequency may have changed: 500
    // accepted under a minimum of 100 is dropped once the minimum is 1000.
    if (!accepted && how == AmountJudgement::keepingAccepted && transferOptionModel.amount && passesLimits(*transferOptionModel.amount))
        kept = transferOptionModel.amount;
    if (kept != transferOptionModel.amount) {
        // Written before the emission, so a subscriber that calls acceptedAmount sees the new
        // value.
        transferOptionModel.amount = kept;
        acceptedAmount_.onNext(kept);
    }
    return result;
}

// Goes through the text form so that a kept number meets the same checks as a typed one.
bool SipInstallmentViewModel::passesLimits(double value) const
{
    auto [minimum, multiple] = amountValidation();
    return value > 0 && validateAmount(doubleText(value), minimum, multiple, false).isValid();
}

// Runs last in bind. Each call adds another subscription to disposeBag, so bind is meant for one
// call per view model.
void SipInstallmentViewModel::observerProperty()
{
    selectedFrequency.asObservable()
        .subscribe([this](std::string const& name) { updateFrequecnyType(name); })
        .disposed(disposeBag);
    // Uses the amount text rather than the model's amount, so a refused text gives false even
    // while an earlier amount is kept.
    allFieldValidObservable = rx::combineLatest(selectedFrequency.asObservable(), amount.asObservable(),
        startDate.asObservable(), endDate.asObservable(),
        [](std::string const& frequency, std::string const& amountText, std::string const& start, std::string const& end) {
            return !frequency.empty() && !amountText.empty() && !start.empty() && !end.empty();
        })
                                  .distinctUntilChanged()
                                  .shareReplay(1);
}

void SipInstallmentViewModel::updateFrequecnyType(std::string const& name)
{
    if (name == "Monthly" || name == "Quarterly" || name == "Daily") {
        frequencyType = name == "Monthly" ? FrequencyType::monthly
            : name == "Quarterly"         ? FrequencyType::quarterly
                                          : FrequencyType::daily;
    } else {
        frequencyType = FrequencyType::none;
    }
    startDate.setValue("");
    endDate.setValue("");
    // A frequency with an empty code leaves the model's previous code in place.
    if (auto code = rawValue(frequencyType); !code.empty())
        transferOptionModel.frequency = std::string(code);
    // No placeholder amount: the page judges the field's text once the tap is applied, and the
    // accepted amount has one writer.
}

// The day is written without a leading zero: 05-Mar-2030 gives "5".
void SipInstallmentViewModel::updateStartDate(std::optional<dispatch::Time> date)
{
    if (date) {
        auto text = format(*date);
        startDate.setValue(text);
        transferOptionModel.startDate = text;
        auto day = std::to_string(DeviceCalendar::component(CalendarUnit::day, *date));
        transferOptionModel.day = day;
        selectedDay.setValue(day);
    }
    // The earliest end date is counted from the start date, so an end date chosen for the old
    // start may no longer fit.
    endDate.setValue("");
    transferOptionModel.endDate.reset();
}

void SipInstallmentViewModel::updateEndDate(std::optional<dispatch::Time> date)
{
    if (!date)
        return;
    auto text = format(*date);
    endDate.setValue(text);
    transferOptionModel.endDate = text;
}

std::optional<std::string> SipInstallmentViewModel::updateCapDate(std::optional<dispatch::Time> date)
{
    if (!date)
        return std::nullopt;
    auto text = format(*date);
    if (transferOptionModel.sipTopUpModel)
        transferOptionModel.sipTopUpModel->capMonthYear = text;
    return text;
}

SipDateWindow SipInstallmentViewModel::capMonthTimeInterval(std::optional<FrequencyType> frequency) const
{
    auto today = dispatch::MainQueue::main().now();
    auto start = parse(startDate.value()).value_or(today);
    // An absent frequency counts as 6 months. A yearly top-up on a SIP starting 15-Jan-2030 can be
    // capped from 15-Jan-2031.
    int months = frequency == FrequencyType::yearly ? 12 : 6;
    return { DateUtils::dateByAddingNumberOfMonths(months, start).value_or(start), parse(endDate.value()).value_or(today) };
}

// Call it after prepare. An amount the model opened with is removed from it when it fails the
// limits.
void SipInstallmentViewModel::updateAmountValue()
{
    judgeAmount(savedAmount, AmountJudgement::afresh);
}

// Has an effect only while validatedAmountObservable is subscribed, since the subject does not
// replay a text sent earlier.
void SipInstallmentViewModel::judgeShownAmount(std::string const& text)
{
    shownAmount_.onNext(text);
}

SipDateWindow SipInstallmentViewModel::endDateWindow(std::optional<int> count, bool days, int step) const
{
    auto start = parse(startDate.value());
    auto last = parse(lastEndDate);
    if (!schemeValidationModel || !start || !last) {
        auto today = dispatch::MainQueue::main().now();
        return { today, today };
    }
    // Counts the server sends beyond any SIP's length would overflow the arithmetic.
    long long steps = static_cast<long long>(count.value_or(1) - 1LL) * step;
    if (steps < -100000 || steps > 100000)
        return { *last, *last };
    auto minimum = days ? DateUtils::dateByAddingNumberOfDays(static_cast<int>(steps), *start)
                        : DateUtils::dateByAddingNumberOfMonths(static_cast<int>(steps), *start);
    return { minimum.value_or(*last), *last };
}

SipDateWindow SipInstallmentViewModel::dailyEndDate() const
{
    return endDateWindow(schemeValidationModel ? schemeValidationModel->dailyMinInstallmentNumber : std::nullopt, true, 1);
}

SipDateWindow SipInstallmentViewModel::monthlyEndDate() const
{
    return endDateWindow(schemeValidationModel ? schemeValidationModel->monMinInstallmentNumber : std::nullopt, false, 1);
}

SipDateWindow SipInstallmentViewModel::quarterlyEndDate() const
{
    return endDateWindow(schemeValidationModel ? schemeValidationModel->quarterlyMinInstallmentNumber : std::nullopt, false, 3);
}

ValidationResult SipInstallmentViewModel::validateAmount(std::string const& text, double minimumValue, double maltiplies,
    bool isPercentage)
{
    return validateSipAmount(text, minimumValue, maltiplies, isPercentage);
}

// Follows the code in the model, not frequencyType; an absent or unknown code gets 0 and 1. Only
// an absent multiple becomes 1: with a multiple of 0 no amount passes.
std::pair<double, double> SipInstallmentViewModel::amountValidation() const
{
    if (!schemeValidationModel)
        return { 0, 1 };
    auto const& rules = *schemeValidationModel;
    switch (fromRawValue<FrequencyType>(transferOptionModel.frequency.value_or("")).value_or(FrequencyType::none)) {
    case FrequencyType::daily:
        return { rules.dailyMinAmt.value_or(0), rules.dailyAmtMultiples.value_or(1) };
    case FrequencyType::monthly:
        return { rules.monMinAmt.value_or(0), rules.monAmtMultiples.value_or(1) };
    case FrequencyType::quarterly:
        return { rules.quarterlyMinAmt.value_or(0), rules.quarterlyAmtMultiples.value_or(1) };
    case FrequencyType::weekly:
    case FrequencyType::halfYearly:
    case FrequencyType::yearly:
    case FrequencyType::none:
        break;
    }
    return { 0, 1 };
}

std::optional<dispatch::Time> SipInstallmentViewModel::getDefaultEndDate() const
{
    // Needs no start date, unlike the other frequencies.
    if (frequencyType == FrequencyType::daily)
        return parse(lastEndDate);
    auto start = parse(startDate.value());
    if (!start)
        return std::nullopt;
    // The remainder keeps the start month's place in the quarter: February gives 2 + 9 = 11, and
    // March gives 0 + 9 = 9. Both are whole quarters away from the start month.
    int month = selectedFrequency.value() == "Quarterly" ? DeviceCalendar::component(CalendarUnit::month, *start) % 3 + 9 : 12;
    int day = DeviceCalendar::component(CalendarUnit::day, *start);
    // From the first of the month, so that a day the month lacks rolls into the next one.
    auto first = DateFormatter("dd-MM-yyyy").dateFrom("01-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-2040");
    if (!first)
        return std::nullopt;
    // A quarterly SIP starting on 31 March counts 30 days from 01-09-2040 and gets 01-Oct-2040.
    return DateUtils::dateByAddingNumberOfDays(day - 1, *first);
}

// A result of 0 can also mean two readable dates less than a month apart, so it does not prove
// that a date is absent.
int SipInstallmentViewModel::diffrenceFromTwoDaysInMonths() const
{
    auto start = parse(startDate.value());
    auto end = parse(endDate.value());
    if (!start || !end)
        return 0;
    return DateUtils::numberOfMonths(*start, *end);
}

rx::Observable<OTMBankListReply> SipInstallmentViewModel::otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const
{
    // An absent folio is sent as an empty text. The switch to the main scheduler comes before map,
    // so the rows are built there too.
    return API->bankListForOTM(folioNumber.value_or(""), TransactType::sip)
        .observeOn(rx::MainScheduler::instance)
        .map(bankRows);
}

// Uses the code passed in, not the schemeCode member set by prepare.
rx::Observable<NonBusinessDaysReply> SipInstallmentViewModel::nonBusinessList(std::shared_ptr<MakeSIPTransactionAPI> const& API,
    std::optional<std::string> const& code) const
{
    return API->nonBusinessDays(code.value_or("")).observeOn(rx::MainScheduler::instance);
}

}

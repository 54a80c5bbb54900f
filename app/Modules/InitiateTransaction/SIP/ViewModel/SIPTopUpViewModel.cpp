/*
 * Turns each edit of the top-up form into a text kept here and a parsed value in the
 * SIPTopUpModel. Setters call one another to empty the field that excludes theirs, and the chain
 * ends because an empty text clears nothing in return. One edit can therefore write, validate and
 * refresh several times, with the callbacks running in the middle of the chain.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DecimalText.h"

namespace plenwick {

// The model is present from the start, so write reaches it before a host supplies one.
SIPTopUpViewModel::SIPTopUpViewModel()
    : sipTopUpDetail_(SIPTopUpModel { .frequency = "H" })
{
}

void SIPTopUpViewModel::write(std::function<void(SIPTopUpModel&)> const& change)
{
    if (!sipTopUpDetail_)
        return;
    change(*sipTopUpDetail_);
    if (validate)
        validate(validateAllFields());
}

void SIPTopUpViewModel::refresh()
{
    if (updateUI)
        updateUI();
}

// An unknown length counts as short: 12 months give yearly, while 11 months or unreadable dates
// give halfYearly.
FrequencyType SIPTopUpViewModel::defaultFrequency() const
{
    auto months = diffrenceFromTwoDaysInMonths();
    return months && *months >= 12 ? FrequencyType::yearly : FrequencyType::halfYearly;
}

void SIPTopUpViewModel::setTransferOptionModel(std::optional<SipTransferOptionModel> model)
{
    transferOptionModel_ = std::move(model);
    // Needs the new model stored first, since defaultFrequency reads its dates; the call also
    // empties the cap month.
    setFrequencyType(defaultFrequency());
    if (!transferOptionModel_ || !transferOptionModel_->frequency)
        sipFrequency = FrequencyType::monthly;
    else
        sipFrequency = fromRawValue<FrequencyType>(*transferOptionModel_->frequency);
    refresh();
}

void SIPTopUpViewModel::setSipTopUpDetail(std::optional<SIPTopUpModel> detail)
{
    sipTopUpDetail_ = std::move(detail);
    if (validate)
        validate(validateAllFields());
}

void SIPTopUpViewModel::setEnableSipTopUp(bool enable)
{
    enableSipTopUp_ = enable;
    if (validate)
        validate(validateAllFields());
}

void SIPTopUpViewModel::setSipAmount(std::string text)
{
    sipAmount_ = std::move(text);
    // Guarded so that emptying the amount from setPercentage does not call back and wipe the
    // percentage just typed.
    if (!sipAmount_.empty())
        setPercentage("");
    write([amount = readDecimal(sipAmount_)](SIPTopUpModel& model) { model.amount = amount; });
    refresh();
}

void SIPTopUpViewModel::setPercentage(std::optional<std::string> text)
{
    percentage_ = std::move(text);
    if (percentage_ && !percentage_->empty()) {
        setSipAmount("");
        // Empties the cap month as well, so a percentage typed after a cap month needs the cap
        // chosen again.
        setFrequencyType(FrequencyType::yearly);
    }
    auto value = percentage_ ? readDecimalFloat(*percentage_) : std::nullopt;
    write([value](SIPTopUpModel& model) { model.percentage = value; });
    refresh();
}

void SIPTopUpViewModel::setSipCapAmount(std::string text)
{
    sipCapAmount_ = std::move(text);
    write([code = std::string(rawValue(frequencyType_))](SIPTopUpModel& model) { model.frequency = code; });
    if (!sipCapAmount_.empty())
        setCapMonthYear("");
    write([amount = readDecimal(sipCapAmount_)](SIPTopUpModel& model) { model.capAmount = amount; });
    refresh();
}

void SIPTopUpViewModel::setCapMonthYear(std::optional<std::string> text)
{
    capMonthYear_ = std::move(text);
    write([code = std::string(rawValue(frequencyType_))](SIPTopUpModel& model) { model.frequency = code; });
    if (capMonthYear_ && !capMonthYear_->empty())
        setSipCapAmount("");
    write([date = capMonthYear_](SIPTopUpModel& model) { model.capMonthYear = date; });
    refresh();
}

void SIPTopUpViewModel::setFrequencyType(FrequencyType frequency)
{
    frequencyType_ = frequency;
    setCapMonthYear("");
    write([code = std::string(rawValue(frequencyType_))](SIPTopUpModel& model) { model.frequency = code; });
    refresh();
}

// Looks at the form's texts, not at the parsed model: an amount of "500" with both cap fields
// empty gives false.
bool SIPTopUpViewModel::validateAllFields() const
{
    if (!enableSipTopUp_)
        return true;
    bool step = !sipAmount_.empty() || (percentage_ && !percentage_->empty());
    bool cap = !sipCapAmount_.empty() || (capMonthYear_ && !capMonthYear_->empty());
    return step && cap;
}

// Each field is emptied by its own call, because an empty text leaves its counterpart alone; the
// frequency and the enable flag stay as they are.
void SIPTopUpViewModel::clearAllFields()
{
    setSipAmount("");
    setSipCapAmount("");
    setPercentage(std::nullopt);
    setCapMonthYear("");
}

std::optional<int> SIPTopUpViewModel::diffrenceFromTwoDaysInMonths() const
{
    if (!transferOptionModel_ || !transferOptionModel_->startDate || !transferOptionModel_->endDate)
        return std::nullopt;
    DateFormatter formatter("dd-MMM-yyyy");
    auto start = formatter.dateFrom(*transferOptionModel_->startDate);
    auto end = formatter.dateFrom(*transferOptionModel_->endDate);
    if (!start || !end)
        return std::nullopt;
    return DateUtils::numberOfMonths(*start, *end);
}

}

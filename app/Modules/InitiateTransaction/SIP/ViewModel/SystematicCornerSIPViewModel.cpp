/*
 * Turns the plan row of a running SIP into what its top-up form needs: amounts, dates, frequency
 * and the scheme's rules. The row has to be set first, since the readers take the plan from it
 * through record and fall back to empty fields, the current time or "0" without one. Setting a row
 * also derives frequencyType, which getTransactionOftionModel writes out as a code.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SystematicCornerSIPViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DoubleText.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

#include <cstdio>

namespace plenwick {

namespace {

// Points into the row itself, so the result is good only until that row is replaced. Null covers
// both no row and a row without a record.
SCModel const* record(std::optional<SCListTableCellViewModel> const& row)
{
    return row && row->modelObj ? &*row->modelObj : nullptr;
}

}

void SystematicCornerSIPViewModel::setSCListTableCellViewModel(std::optional<SCListTableCellViewModel> row)
{
    row_ = std::move(row);
    // Clearing the row keeps the last frequency; a row without a record gives quarterly.
    if (row_)
        frequencyType = frequencyFromText(row_->modelObj ? row_->modelObj->frequency : std::nullopt);
}

FrequencyType SystematicCornerSIPViewModel::frequencyFromText(std::optional<std::string> const& text)
{
    if (text) {
        for (auto frequency : { FrequencyType::daily, FrequencyType::weekly, FrequencyType::monthly, FrequencyType::quarterly,
                 FrequencyType::halfYearly, FrequencyType::yearly }) {
            if (*text == frequencyName(frequency))
                return frequency;
        }
    }
    return FrequencyType::quarterly;
}

SipTransferOptionModel SystematicCornerSIPViewModel::getTransactionOftionModel() const
{
    SipTransferOptionModel model;
    if (auto const* plan = record(row_)) {
        model.amount = plan->amount;
        model.startDate = plan->startDate;
        model.endDate = plan->endDate;
    }
    // Taken from the member, not the plan's text, so a frequency set after the row wins.
    if (frequencyType)
        model.frequency = std::string(rawValue(*frequencyType));
    return model;
}

SipDateWindow SystematicCornerSIPViewModel::capMonthTimeInterval(std::optional<FrequencyType> frequency) const
{
    auto now = dispatch::MainQueue::main().now();
    auto const* plan = record(row_);
    DateUtils dates;
    // The fallback comes before the months are added, so an unreadable start gives now plus the
    // months. A start on 15 January opens the window on 15 July, or on 15 January of the next year
    // when yearly; no frequency counts as 6 months.
    auto start = plan ? dates.convertStringToDate(plan->startDate).value_or(now) : now;
    int months = frequency == FrequencyType::yearly ? 12 : 6;
    return { DateUtils::dateByAddingNumberOfMonths(months, start).value_or(now),
        plan ? dates.convertStringToDate(plan->endDate).value_or(now) : now };
}

std::string SystematicCornerSIPViewModel::dayFromStartDay() const
{
    auto const* plan = record(row_);
    auto start = plan ? DateUtils().convertStringToDate(plan->startDate) : std::nullopt;
    return DateFormatter("dd").stringFrom(start.value_or(dispatch::MainQueue::main().now()));
}

std::string SystematicCornerSIPViewModel::planAmountText() const
{
    auto const* plan = record(row_);
    return plan && plan->amount ? doubleText(*plan->amount) : "0";
}

rx::Observable<SipSchemeValidationReply> SystematicCornerSIPViewModel::schemeValidations(
    std::shared_ptr<MakeSIPTransactionAPI> const& API, TransactType transactionType)
{
    auto const* plan = record(row_);
    Dict parameters { { "schemeCode", plan ? plan->schemeCode.value_or("") : "" },
        { "folioNumber", plan ? plan->folioNumber.value_or("") : "" } };
    return API->schemeValidation(parameters, transactionType)
        .observeOn(rx::MainScheduler::instance)
        .doOnNext([this](SipSchemeValidationReply const& reply) {
            // Stored before the subscriber sees the reply, so it can read the new rules at once. A
            // failure or an empty success keeps the earlier rules.
            if (reply.success && reply.payload)
                schemeValidationModel = reply.payload;
        });
}

}

/*
 * Turns a flat JSON record into the investment part of a plan and gives access to its four tranche
 * fields by position. The outer `fromDict` looks up the nested tranche object and hands each child
 * to the entry's own `fromDict`, so a gap in the nesting ends in empty numbers.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexInvestmentModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SwitchExecutionEntryModel SwitchExecutionEntryModel::fromDict(Dict const& dictValues)
{
    SwitchExecutionEntryModel model;
    model.sensexLevelForSwitch = dict::number(dictValues, "sensexLevelForSwitch");
    model.switchPercentage = dict::number(dictValues, "switchPercentage");
    return model;
}

FlexIndexInvestmentModel FlexIndexInvestmentModel::fromDict(Dict const& dictValues)
{
    FlexIndexInvestmentModel model;
    auto const* details = dict::member(dictValues, "switchExecutionDetails");
    // Substitutes an empty object when "switchExecutionDetails" or the tranche's key is absent or
    // not an object. The entry is then engaged but holds two empty values, so test the values and
    // not just the entry.
    auto tranche = [details](char const* key) {
        auto const* entry = details && details->is_object() ? dict::member(*details, key) : nullptr;
        return SwitchExecutionEntryModel::fromDict(entry && entry->is_object() ? *entry : Dict::object());
    };
    model.firstSwitchExecutionEntry = tranche("firstSwitchExecutionEntry");
    model.secondSwitchExecutionEntry = tranche("secondSwitchExecutionEntry");
    model.thirdSwitchExecutionEntry = tranche("thirdSwitchExecutionEntry");
    model.fourthSwitchExecutionEntry = tranche("fourthSwitchExecutionEntry");
    model.investmentMode = dict::string(dictValues, "investmentMode");
    model.amount = dict::number(dictValues, "amount");
    // A registration amount replaces "amount" by presence, not size: 8000 read above gives way to
    // 5000 here, and even to 0.
    if (auto registration = dict::number(dictValues, "amountForRegistration"))
        model.amount = registration;
    return model;
}

std::optional<SwitchExecutionEntryModel>* FlexIndexInvestmentModel::entry(int index)
{
    switch (index) {
    case 0:
        return &firstSwitchExecutionEntry;
    case 1:
        return &secondSwitchExecutionEntry;
    case 2:
        return &thirdSwitchExecutionEntry;
    case 3:
        return &fourthSwitchExecutionEntry;
    default:
        return nullptr;
    }
}

std::optional<SwitchExecutionEntryModel> const* FlexIndexInvestmentModel::entry(int index) const
{
    // The cast lets both overloads share one switch; the overload called writes nothing.
    return const_cast<FlexIndexInvestmentModel*>(this)->entry(index);
}

}

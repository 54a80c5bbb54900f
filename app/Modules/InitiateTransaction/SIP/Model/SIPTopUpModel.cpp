/*
 * Reads a top-up from a flat dictionary, each field on its own.
 */
#include "app/Modules/InitiateTransaction/SIP/Model/SIPTopUpModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SIPTopUpModel SIPTopUpModel::fromDict(Dict const& dictValues)
{
    SIPTopUpModel model;
    model.amount = dict::number(dictValues, "amount");
    model.frequency = dict::string(dictValues, "frequency");
    model.capAmount = dict::number(dictValues, "capAmount");
    // Read as a double, then narrowed to float, which keeps about seven digits.
    if (auto percentage = dict::number(dictValues, "percentage"))
        model.percentage = static_cast<float>(*percentage);
    model.capMonthYear = dict::string(dictValues, "capMonthYear");
    return model;
}

}

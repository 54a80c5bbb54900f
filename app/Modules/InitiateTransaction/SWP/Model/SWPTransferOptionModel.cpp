/*
 * Reads transfer options back under the keys that SWPDataController::requestDictionary writes,
 * "toDate" for the end date included, so a key renamed in one must be renamed in the other.
 */
#include "app/Modules/InitiateTransaction/SWP/Model/SWPTransferOptionModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SWPTransferOptionModel SWPTransferOptionModel::fromDict(Dict const& dictValues)
{
    SWPTransferOptionModel model;
    model.amount = dict::number(dictValues, "amount");
    model.endDate = dict::string(dictValues, "toDate");
    model.startDate = dict::string(dictValues, "startDate");
    model.frequency = dict::string(dictValues, "frequency");
    model.swpDay = dict::string(dictValues, "swpDay");
    model.swpType = dict::string(dictValues, "swpType");
    return model;
}

}

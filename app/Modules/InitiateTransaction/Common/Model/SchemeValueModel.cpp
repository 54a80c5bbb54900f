/*
 * Copies the holdings figures of a scheme from a dictionary, each on its own. A figure that is not
 * there stays absent instead of becoming 0, so a caller can tell an unknown holding from a zero
 * one.
 */
#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SchemeValueModel SchemeValueModel::fromDict(Dict const& dictValues)
{
    SchemeValueModel model;
    model.currentNavValue = dict::number(dictValues, "currentNavValue");
    model.exitLoad = dict::number(dictValues, "exitLoad");
    model.freeValueAmount = dict::number(dictValues, "freeValueAmount");
    model.freeValueUnits = dict::number(dictValues, "freeValueUnits");
    model.lockedValueAmount = dict::number(dictValues, "lockedValueAmount");
    model.lockedValueUnits = dict::number(dictValues, "lockedValueUnits");
    model.totalCurrentValueAmount = dict::number(dictValues, "totalCurrentValueAmount");
    model.totalCurrentValueUnits = dict::number(dictValues, "totalCurrentValueUnits");
    return model;
}

}

/*
 * Copies the two limits out of a dictionary, with no parsing or range check here.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FlexIndexValidationModel FlexIndexValidationModel::fromDict(Dict const& dictValues)
{
    return { .minAmount = dict::string(dictValues, "minAmount"), .multiples = dict::string(dictValues, "multiples") };
}

}

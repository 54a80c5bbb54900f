/*
 * Picks the target's code and its two options out of a flat dictionary, where the prefixed code
 * key keeps it apart from the source's.
 */
#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

STPTargetSchemeModel STPTargetSchemeModel::fromDict(Dict const& dictValues)
{
    STPTargetSchemeModel model;
    model.schemeCode = dict::string(dictValues, "targetSchemeCode");
    model.dividendOption = dict::string(dictValues, "dividendOption");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    return model;
}

}

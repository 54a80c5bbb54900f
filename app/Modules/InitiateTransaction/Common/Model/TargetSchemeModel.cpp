/*
 * Reads the scheme a transaction goes into. The code comes through lastTextOf, so later keys win:
 * "targetScheme" "A" with "schemeCode" "B" gives "B".
 */
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"

#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

TargetSchemeModel TargetSchemeModel::fromDict(Dict const& dictValues)
{
    TargetSchemeModel model;
    model.schemeCode = lastTextOf(dictValues, { "switchInSchemeCode", "targetScheme", "schemeCode" });
    model.dividendOption = dict::string(dictValues, "dividendOption");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    return model;
}

}

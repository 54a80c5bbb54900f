#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SchemeModel SchemeModel::fromDict(Dict const& dictValues)
{
    SchemeModel model;
    model.schemeCode = dict::string(dictValues, "schemeCode");
    // A "schemeName" key of another type still hides "scheme": the first key present decides.
    if (dict::member(dictValues, "schemeName"))
        model.schemeName = dict::string(dictValues, "schemeName");
    else if (dict::member(dictValues, "scheme"))
        model.schemeName = dict::string(dictValues, "scheme");
    else
        model.schemeName = "";
    model.schemeType = dict::string(dictValues, "schemeType");
    model.maxAmount = dict::string(dictValues, "maxAmount");
    return model;
}

}

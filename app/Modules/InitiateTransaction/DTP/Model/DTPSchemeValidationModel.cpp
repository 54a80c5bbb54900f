/*
 * Copies five properties of a target scheme out of a dictionary as raw text; turning the text into
 * enum cases is left to the code that applies the rules.
 */
#include "app/Modules/InitiateTransaction/DTP/Model/DTPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

DTPSchemeValidationModel DTPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    DTPSchemeValidationModel model;
    model.endingType = dict::string(dictValues, "endingType");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.dtpEnabled = dict::string(dictValues, "dtpEnabled");
    model.validationType = dict::string(dictValues, "validationType");
    return model;
}

}

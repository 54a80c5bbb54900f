/*
 * Rebuilds one foreign tax residency from a saved folio's object. `taxIdType` stays unset, because
 * the server's key of that name holds the code.
 */
#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

AddTaxResidencyModel AddTaxResidencyModel::fromDict(Dict const& dictValues)
{
    AddTaxResidencyModel model;
    model.countryName = dict::string(dictValues, "countryFullName");
    model.countryNameCode = dict::string(dictValues, "countryName");
    model.taxIdTypeCode = dict::string(dictValues, "taxIdType");
    model.taxIdNumber = dict::string(dictValues, "taxIdNumber");
    return model;
}

}

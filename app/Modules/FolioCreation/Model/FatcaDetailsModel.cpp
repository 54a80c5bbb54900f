/*
 * Rebuilds the FATCA page's part from a saved applicant object. The country and address type
 * arrive as codes, so their shown names stay unset here.
 */
#include "app/Modules/FolioCreation/Model/FatcaDetailsModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FatcaDetailsModel FatcaDetailsModel::fromDict(Dict const& dictValues)
{
    FatcaDetailsModel model;
    model.birthCountryCode = dict::string(dictValues, "birthCountry");
    model.addressTypeCode = dict::string(dictValues, "fatcaAddressType");
    model.politicalStatus = dict::string(dictValues, "politicalStatus");
    model.birthPlaceName = dict::string(dictValues, "birthCity");
    return model;
}

}

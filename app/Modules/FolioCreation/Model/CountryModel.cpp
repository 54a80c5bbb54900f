/*
 * Turns one object of the country list into a record, pairing the code with the shown name.
 */
#include "app/Modules/FolioCreation/Model/CountryModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

CountryModel CountryModel::fromDict(Dict const& dictValues)
{
    CountryModel model;
    model.countryCode = dict::string(dictValues, "countryCode");
    model.countryName = dict::string(dictValues, "countryName");
    return model;
}

}

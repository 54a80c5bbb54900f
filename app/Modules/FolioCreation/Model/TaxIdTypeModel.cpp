/*
 * Turns one object of the tax identification type list into a record, pairing description and
 * code.
 */
#include "app/Modules/FolioCreation/Model/TaxIdTypeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

TaxIdTypeModel TaxIdTypeModel::fromDict(Dict const& dictValues)
{
    TaxIdTypeModel model;
    model.description = dict::string(dictValues, "description");
    model.value = dict::string(dictValues, "value");
    return model;
}

}

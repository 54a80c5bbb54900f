/*
 * Turns one object of the address type list into a record, each field read independently of the
 * other.
 */
#include "app/Modules/FolioCreation/Model/AddressTypeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

AddressTypeModel AddressTypeModel::fromDict(Dict const& dictValues)
{
    AddressTypeModel model;
    model.addressDescription = dict::string(dictValues, "addressDescription");
    model.value = dict::string(dictValues, "value");
    return model;
}

}

/*
 * Turns one object of the occupation list into a record, pairing the code with the description
 * shown for it.
 */
#include "app/Modules/FolioCreation/Model/OccupationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

OccupationModel OccupationModel::fromDict(Dict const& dictValues)
{
    OccupationModel model;
    model.occupationCode = dict::string(dictValues, "occupationCode");
    model.occupationDescription = dict::string(dictValues, "occupationDescription");
    return model;
}

}

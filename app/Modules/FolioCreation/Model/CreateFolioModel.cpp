#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

CreateFolioModel CreateFolioModel::fromDict(Dict const& dictValues)
{
    CreateFolioModel model;
    model.id = dict::string(dictValues, "id");
    return model;
}

}

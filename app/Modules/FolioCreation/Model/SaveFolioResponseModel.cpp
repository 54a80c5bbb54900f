/*
 * Reads the reply to a folio save, taking the folio's id from "id"; a missing id leaves `folioId`
 * unset.
 */
#include "app/Modules/FolioCreation/Model/SaveFolioResponseModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SaveFolioResponseModel SaveFolioResponseModel::fromDict(Dict const& dictValues)
{
    SaveFolioResponseModel model;
    model.currStep = dict::integer(dictValues, "currStep");
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.folioId = dict::string(dictValues, "id");
    return model;
}

}

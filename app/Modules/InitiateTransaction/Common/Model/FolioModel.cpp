/*
 * Fills a folio from a dictionary key by key, so a missing or mistyped key leaves just its own
 * field empty and the other fields still load.
 */
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FolioModel FolioModel::fromDict(Dict const& dictValues)
{
    FolioModel model;
    model.folioId = dict::string(dictValues, "folioId");
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.activeFlag = dict::boolean(dictValues, "activeFlag");
    model.minorFlag = dict::boolean(dictValues, "minorFlag");
    model.investorName = dict::string(dictValues, "investorName");
    return model;
}

}

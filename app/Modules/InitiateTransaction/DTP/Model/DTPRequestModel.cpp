/*
 * Builds a DTP request by handing the same dictionary to the three part models and reading the id
 * beside them; the keys and the favourite flag keep their defaults.
 */
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<DTPRequestModel> DTPRequestModel::fromDict(Dict const& dictValues)
{
    DTPRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.targetSchemeModel = TargetSchemeModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "id");
    return model;
}

}

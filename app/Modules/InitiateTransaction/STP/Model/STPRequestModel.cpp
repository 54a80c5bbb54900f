/*
 * Rebuilds a request by handing the same flat dictionary to each part's reader; the type, the
 * favourite flag and both keys keep their defaults, for the caller to set.
 */
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<STPRequestModel> STPRequestModel::fromDict(Dict const& dictValues)
{
    STPRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.targetSchemeModel = STPTargetSchemeModel::fromDict(dictValues);
    model.transferOptionModel = STPTransferOptionModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "id");
    return model;
}

}

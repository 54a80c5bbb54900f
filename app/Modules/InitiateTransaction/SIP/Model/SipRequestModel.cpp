#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SipRequestModel> SipRequestModel::fromDict(Dict const& dictValues)
{
    SipRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.schemeModel = TargetSchemeModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "id");
    model.folioId = dict::string(dictValues, "folioNumber");
    return model;
}

}

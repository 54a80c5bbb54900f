#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SipRequestModel> SipRequestModel::fromDict(Dict const& dictValues)
{
    SipRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.schemeModel = TargetSchemeModel::fromDict(dictValues);
    model.transferOptionModel = SipTransferOptionModel::fromDict(dictValues);
    // A saved record's top-up is not taken back: the investor sets it again.
    model.transferOptionModel->sipTopUpModel.reset();
    model.transactionId = dict::string(dictValues, "id");
    model.folioId = dict::string(dictValues, "folioNumber");
    return model;
}

}

/*
 * Rebuilds a purchase from one flat dictionary, letting the distributor and scheme readers pick
 * their own keys from the same level.
 */
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<PurchaseRequestModel> PurchaseRequestModel::fromDict(Dict const& dictValues)
{
    PurchaseRequestModel model;
    model.distributorModel = DistributorModel::fromDict(dictValues);
    model.purchaseSchemeModel = PurchaseSchemeModel::fromDict(dictValues);
    model.transactionId = dict::string(dictValues, "id");
    model.folioId = dict::string(dictValues, "folioNumber");
    // The payment part, the TPV account and both keys are left absent, whatever the dictionary
    // holds.
    return model;
}

}

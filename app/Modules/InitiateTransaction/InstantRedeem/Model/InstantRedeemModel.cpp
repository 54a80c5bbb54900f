#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<InstantRedeemModel> InstantRedeemModel::fromDict(Dict const& dictValues)
{
    InstantRedeemModel model;
    model.transactionId = dict::string(dictValues, "id");
    model.sourceSchemeModel = InstantRedeemSourceSchemeModel::fromDict(dictValues);
    return model;
}

}

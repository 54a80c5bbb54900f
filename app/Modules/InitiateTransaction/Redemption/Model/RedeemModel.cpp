/*
 * Rebuilds a redemption by handing the same flat dictionary to each part's reader; both keys stay
 * empty, so the flow must make its own.
 */
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<RedeemModel> RedeemModel::fromDict(Dict const& dictValues)
{
    RedeemModel model;
    model.transactionId = dict::string(dictValues, "transactionId");
    model.sourceSchemeModel = SourceSchemeModel::fromDict(dictValues);
    model.selectAmountModel = RedeemAmountModel::fromDict(dictValues);
    return model;
}

}

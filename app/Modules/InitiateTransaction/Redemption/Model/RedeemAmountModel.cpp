/*
 * Reads the two numbers independently; neither changes `isAmount`, so a record with only "units"
 * still counts as by amount.
 */
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<RedeemAmountModel> RedeemAmountModel::fromDict(Dict const& dictValues)
{
    RedeemAmountModel model;
    model.amount = dict::number(dictValues, "amount");
    model.units = dict::number(dictValues, "units");
    return model;
}

}

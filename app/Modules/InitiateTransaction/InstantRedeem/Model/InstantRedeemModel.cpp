#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<InstantRedeemModel> InstantRedeemModel::fromDict(Dict const& dictValues)
{
    InstantRedeemModel model;
    model.transactionId = dict::string(dictValues, "id");
    model.sourceSchemeModel = InstantRedeemSourceSchemeModel::fromDict(dictValues);
    // A saved record's "amount" is what was redeemed, not what may be: a maximum taken from it
    // would let Next pass before the scheme list confirms the scheme.
    model.sourceSchemeModel->maxAmount.reset();
    model.selectAmountModel = RedeemAmountModel::fromDict(dictValues);
    model.bankModel = BankModel::fromDict(dictValues);
    return model;
}

}

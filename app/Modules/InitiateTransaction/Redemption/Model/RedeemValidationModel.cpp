/*
 * Reads a scheme's redemption limits one key at a time. A missing limit stays empty instead of
 * becoming 0, so callers can tell "no limit stated" from a limit of zero and must handle the empty
 * case.
 */
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<RedeemValidationModel> RedeemValidationModel::fromDict(Dict const& dictValues)
{
    RedeemValidationModel model;
    model.minRedemptionAmt = dict::number(dictValues, "minRedemptionAmt");
    model.minRedemptionUnit = dict::number(dictValues, "minRedemptionUnit");
    model.redeemAmtMultiples = dict::number(dictValues, "redeemAmtMultiples");
    model.endingType = dict::string(dictValues, "endingType");
    model.navValue = dict::number(dictValues, "navValue");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.validationType = dict::string(dictValues, "validationType");
    return model;
}

}

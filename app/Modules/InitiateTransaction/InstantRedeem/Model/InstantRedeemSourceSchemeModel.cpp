/*
 * Reads the source part from a flat dictionary; a key without text leaves its field unset.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemSourceSchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

InstantRedeemSourceSchemeModel InstantRedeemSourceSchemeModel::fromDict(Dict const& dictValues)
{
    InstantRedeemSourceSchemeModel model;
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.schemeCode = dict::string(dictValues, "schemeCode");
    model.schemeName = dict::string(dictValues, "schemeName");
    // Kept as text. `InstantRedeemModel::fromDict` clears it again for saved records.
    model.maxAmount = dict::string(dictValues, "amount");
    return model;
}

}

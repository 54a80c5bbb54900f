/*
 * Reads schemes and banks from one reply, each list by itself, so a missing or malformed one
 * leaves the other usable.
 */
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/SchemeAndBankListModel.h"

#include "app/Modules/BaseDataController/ListReader.h"
#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SchemeAndBankListModel> SchemeAndBankListModel::fromDict(Dict const& dictValues)
{
    SchemeAndBankListModel model;
    model.schemeModels = readListUnder<SchemeModel>(dictValues, "schemeList");
    model.bankModels = readListUnder<BankModel>(dictValues, "bankList");
    return model;
}

}

/*
 * Reads a payout bank from a dictionary, field by field, so a missing or wrongly typed key leaves
 * only its own property empty and never rejects the record.
 */
#include "app/Modules/InitiateTransaction/Redemption/Model/BankModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

BankModel BankModel::fromDict(Dict const& dictValues)
{
    // Holds the dictionary by reference, which is fine because it is used only inside this call.
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    BankModel model;
    model.bankAcNo = text("bankAcNo");
    model.bankAcType = text("bankAcType");
    model.bankBranch = text("bankBranch");
    model.bankCity = text("bankCity");
    model.bankName = text("bankName");
    model.ifscCode = text("ifscCode");
    model.payoutId = text("payoutId");
    model.omExpiryDate = text("omExpiryDate");
    model.payoutDescription = text("payoutDescription");
    model.bankEligible = text("bankEligible");
    model.bankInfo = text("bankInfo");
    model.primaryFlag = dict::boolean(dictValues, "primaryFlag");
    return model;
}

}

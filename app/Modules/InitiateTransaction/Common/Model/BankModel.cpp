/*
 * Reads a payout bank from any of the dictionaries that describe one, settling the two spellings
 * some keys have. Missing or wrongly typed values leave their field empty, so reading doesn't fail
 * as a whole.
 */
#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

BankModel BankModel::fromDict(Dict const& dictValues)
{
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    // The first key decides whenever it is there, even holding no text.
    auto either = [&dictValues, &text](char const* first, char const* alternative) {
        // With "accountNo" holding the number 12 and "bankAcNo" the text "34", the account number
        // stays empty: presence is tested, not type.
        return dict::member(dictValues, first) ? text(first) : text(alternative);
    };
    BankModel model;
    model.bankAcNo = either("accountNo", "bankAcNo");
    model.bankAcType = either("accountType", "bankAcType");
    model.bankBranch = either("branchName", "bankBranch");
    model.bankCity = either("branchCity", "bankCity");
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

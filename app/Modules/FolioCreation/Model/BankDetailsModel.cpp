/*
 * Rebuilds the bank part of a folio from its saved object, under the same keys that
 * `bankDetailsDict` writes, plus "bankHolderType".
 */
#include "app/Modules/FolioCreation/Model/BankDetailsModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

BankDetailsModel BankDetailsModel::fromDict(Dict const& dictValues)
{
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    BankDetailsModel model;
    model.bankName = text("bankName");
    // "accountType" and "payoutMechanism" hold codes, so they fill the code fields; the
    // description fields of the same names stay unset here.
    model.accountTypeCode = text("accountType");
    model.payoutMechanismCode = text("payoutMechanism");
    model.micrNumber = text("micrnumber");
    model.accountNumber = text("accountNumber");
    model.ifscCode = text("ifsccode");
    model.branchLocation = text("bankCity");
    model.branchName = text("bankBranch");
    model.chequeLeaf = text("chequeLeaf");
    model.bankRGTSCode = text("bankRGTSCode");
    model.bankHolderType = text("bankHolderType");
    return model;
}

}

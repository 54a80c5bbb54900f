// The readers of the purchase endpoints' replies.
#include "app/Modules/InitiateTransaction/Purchase/Model/AccountNumberModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseApproveResponseModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/VerifyVirtualAddressResponceModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

// `transactionId` and `trxnNo` are filled independently. A reply with just "trxnNo" holding "T9"
// gives "T9" in both; a reply with both keys keeps each value in its own field.
PurchaseApproveResponseModel PurchaseApproveResponseModel::fromDict(Dict const& dictValues)
{
    PurchaseApproveResponseModel model;
    model.trnxActionFlag = dict::boolean(dictValues, "trnxActionFlag");
    model.trnxActionMsg = dict::string(dictValues, "trnxActionMsg");
    model.paymentWebLink = dict::string(dictValues, "data");
    model.transactionId = dict::string(dictValues, "transactionId");
    // The test is for presence, not content, so an id held as empty text would still win over
    // "trxnNo".
    if (!model.transactionId)
        model.transactionId = dict::string(dictValues, "trxnNo");
    model.srnNo = dict::string(dictValues, "srnNo");
    model.trxnNo = dict::string(dictValues, "trxnNo");
    model.transactionInitiateDate = dict::string(dictValues, "transactionInitiateDate");
    return model;
}

// A missing flag or minimum stays absent instead of becoming false or 0, so callers can tell a
// rule that was not sent from one that forbids something.
PurchaseSchemeValidationModel PurchaseSchemeValidationModel::fromDict(Dict const& dictValues)
{
    PurchaseSchemeValidationModel model;
    model.addlPurchase = dict::boolean(dictValues, "addlPurchase");
    model.endingType = dict::string(dictValues, "endingType");
    model.isGrowth = dict::boolean(dictValues, "isGrowth");
    model.minAddlPurchaseAmt = dict::number(dictValues, "minAddlPurchaseAmt");
    model.minFirstPurchaseAmt = dict::number(dictValues, "minFirstPurchaseAmt");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.validationType = dict::string(dictValues, "validationType");
    // Read as text, unlike the Boolean flags around it, so a JSON true here leaves the field
    // absent.
    model.webPurchaseEnabled = dict::string(dictValues, "webPurchaseEnabled");
    model.dividendReinvestmentApplicable = dict::boolean(dictValues, "dividendReinvestmentApplicable");
    model.dividendPayoutApplicable = dict::boolean(dictValues, "dividendPayoutApplicable");
    return model;
}

// `readAccountNumbers` wraps each bare number under this same key, so the two must change together
// or accounts come out without a number.
AccountNumberModel AccountNumberModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "accountNumber") };
}

// The values are matched to the fields by position, so they must follow the order of declaration.
// An absent `isValid` means that the reply gave no verdict, which differs from false.
VerifyVirtualAddressResponceModel VerifyVirtualAddressResponceModel::fromDict(Dict const& dictValues)
{
    return { dict::boolean(dictValues, "valid"), dict::string(dictValues, "name") };
}

}

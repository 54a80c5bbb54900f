/*
 * Copies a scheme's SIP rules from a flat dictionary into optional fields, one independent read
 * for each key. No default is filled in and no limit is checked against another, so a missing
 * limit stays distinct from a limit of 0.
 */
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SipSchemeValidationModel SipSchemeValidationModel::fromDict(Dict const& dictValues)
{
    SipSchemeValidationModel model;
    model.addlPurchase = dict::boolean(dictValues, "addlPurchase");
    model.endingType = dict::string(dictValues, "endingType");
    model.isGrowth = dict::boolean(dictValues, "isGrowth");
    model.monAmtMultiples = dict::number(dictValues, "monAmtMultiples");
    model.monMinAmt = dict::number(dictValues, "monMinAmt");
    // Counts use the integer read, amounts the number read: 500.5 can stand as monMinAmt, while
    // 6.5 leaves this field empty.
    model.monMinInstallmentNumber = dict::smallInteger(dictValues, "monMinInstallmentNumber");
    model.dailyAmtMultiples = dict::number(dictValues, "dailyAmtMultiples");
    model.dailyMinAmt = dict::number(dictValues, "dailyMinAmt");
    model.dailyMinInstallmentNumber = dict::smallInteger(dictValues, "dailyMinInstallmentNumber");
    model.quarterlyAmtMultiples = dict::number(dictValues, "quarterlyAmtMultiples");
    model.quarterlyMinAmt = dict::number(dictValues, "quarterlyMinAmt");
    model.quarterlyMinInstallmentNumber = dict::smallInteger(dictValues, "quarterlyMinInstallmentNumber");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.validationType = dict::string(dictValues, "validationType");
    // Read as text, unlike the flags above: a JSON true leaves it empty.
    model.sipEnabled = dict::string(dictValues, "sipEnabled");
    // The spelling is the key looked up; a changed letter would leave the field empty without an
    // error.
    model.topupAmtMultples = dict::number(dictValues, "topupAmtMultples");
    model.topupMinAmt = dict::number(dictValues, "topupMinAmt");
    model.topupMinPercentage = dict::number(dictValues, "topupMinPercentage");
    model.topupPercentageMultples = dict::number(dictValues, "topupPercentageMultples");
    model.dividendReinvestmentApplicable = dict::boolean(dictValues, "dividendReinvestmentApplicable");
    model.dividendPayoutApplicable = dict::boolean(dictValues, "dividendPayoutApplicable");
    return model;
}

}

#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

STPSchemeValidationModel STPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    STPSchemeValidationModel model;
    model.dailyAmtMultiples = dict::number(dictValues, "dailyAmtMultiples");
    model.dailyMinAmt = dict::number(dictValues, "dailyMinAmt");
    model.dailyMaxAmt = dict::number(dictValues, "dailyMaxAmt");
    model.dailyMinInstallmentNumber = dict::integer(dictValues, "dailyMinInstallmentNumber");
    model.dailyMaxInstallmentNumber = dict::integer(dictValues, "dailyMaxInstallmentNumber");
    model.weeklyAmtMultiples = dict::number(dictValues, "weeklyAmtMultiples");
    model.weeklyMinAmt = dict::number(dictValues, "weeklyMinAmt");
    model.weeklyMaxAmt = dict::number(dictValues, "weeklyMaxAmt");
    model.weeklyMinInstallmentNumber = dict::integer(dictValues, "weeklyMinInstallmentNumber");
    model.weeklyMaxInstallmentNumber = dict::integer(dictValues, "weeklyMaxInstallmentNumber");
    model.monAmtMultiples = dict::number(dictValues, "monAmtMultiples");
    model.monMinAmt = dict::number(dictValues, "monMinAmt");
    model.monMaxAmt = dict::number(dictValues, "monMaxAmt");
    model.monMinInstallmentNumber = dict::integer(dictValues, "monMinInstallmentNumber");
    model.monMaxInstallmentNumber = dict::integer(dictValues, "monMaxInstallmentNumber");
    model.quarterlyAmtMultiples = dict::number(dictValues, "quarterlyAmtMultiples");
    model.quarterlyMinAmt = dict::number(dictValues, "quarterlyMinAmt");
    model.quarterlyMaxAmt = dict::number(dictValues, "quarterlyMaxAmt");
    model.quarterlyMinInstallmentNumber = dict::integer(dictValues, "quarterlyMinInstallmentNumber");
    model.quarterlyMaxInstallmentNumber = dict::integer(dictValues, "quarterlyMaxInstallmentNumber");
    model.endingType = dict::string(dictValues, "endingType");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.sourceFlag = dict::string(dictValues, "sourceFlag");
    model.stpEnabled = dict::string(dictValues, "stpEnabled");
    model.validationType = dict::string(dictValues, "validationType");
    model.dividendReinvestmentApplicable = dict::boolean(dictValues, "dividendReinvestmentApplicable");
    model.dividendPayoutApplicable = dict::boolean(dictValues, "dividendPayoutApplicable");
    return model;
}

}

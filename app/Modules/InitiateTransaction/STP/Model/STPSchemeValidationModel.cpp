#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

STPSchemeValidationModel STPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    STPSchemeValidationModel model;
    model.readPlanLimits(dictValues);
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
    model.sourceFlag = dict::string(dictValues, "sourceFlag");
    model.stpEnabled = dict::string(dictValues, "stpEnabled");
    model.dividendReinvestmentApplicable = dict::boolean(dictValues, "dividendReinvestmentApplicable");
    model.dividendPayoutApplicable = dict::boolean(dictValues, "dividendPayoutApplicable");
    return model;
}

}

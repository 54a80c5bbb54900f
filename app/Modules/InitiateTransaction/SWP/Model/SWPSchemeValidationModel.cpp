#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SWPSchemeValidationModel SWPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    SWPSchemeValidationModel model;
    model.readPlanLimits(dictValues);
    model.halfYearlyAmtMultiples = dict::number(dictValues, "halfYearlyAmtMultiples");
    model.halfYearlyMinAmt = dict::number(dictValues, "halfYearlyMinAmt");
    model.halfYearlyMaxAmt = dict::number(dictValues, "halfYearlyMaxAmt");
    model.halfYearlyMinInstallmentNumber = dict::integer(dictValues, "halfYearlyMinInstallmentNumber");
    model.halfYearlyMaxInstallmentNumber = dict::integer(dictValues, "halfYearlyMaxInstallmentNumber");
    model.yearlyAmtMultiples = dict::number(dictValues, "yearlyAmtMultiples");
    model.yearlyMinAmt = dict::number(dictValues, "yearlyMinAmt");
    model.yearlyMaxAmt = dict::number(dictValues, "yearlyMaxAmt");
    model.yearlyMinInstallmentNumber = dict::integer(dictValues, "yearlyMinInstallmentNumber");
    model.yearlyMaxInstallmentNumber = dict::integer(dictValues, "yearlyMaxInstallmentNumber");
    model.minInstallDivisionFlag = dict::string(dictValues, "minInstallDivisionFlag");
    model.swpEnabled = dict::string(dictValues, "swpEnabled");
    model.swpTaxCode = dict::string(dictValues, "swpTaxCode");
    return model;
}

}

#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SWPSchemeValidationModel SWPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    SWPSchemeValidationModel model;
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
    model.endingType = dict::string(dictValues, "endingType");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.minInstallDivisionFlag = dict::string(dictValues, "minInstallDivisionFlag");
    model.swpEnabled = dict::string(dictValues, "swpEnabled");
    model.validationType = dict::string(dictValues, "validationType");
    model.swpTaxCode = dict::string(dictValues, "swpTaxCode");
    return model;
}

}

#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanLimits.h"

#include "platform/json/Dict.h"

namespace plenwick {

void SystematicPlanLimits::readPlanLimits(Dict const& dictValues)
{
    monAmtMultiples = dict::number(dictValues, "monAmtMultiples");
    monMinAmt = dict::number(dictValues, "monMinAmt");
    monMaxAmt = dict::number(dictValues, "monMaxAmt");
    monMinInstallmentNumber = dict::integer(dictValues, "monMinInstallmentNumber");
    monMaxInstallmentNumber = dict::integer(dictValues, "monMaxInstallmentNumber");
    quarterlyAmtMultiples = dict::number(dictValues, "quarterlyAmtMultiples");
    quarterlyMinAmt = dict::number(dictValues, "quarterlyMinAmt");
    quarterlyMaxAmt = dict::number(dictValues, "quarterlyMaxAmt");
    quarterlyMinInstallmentNumber = dict::integer(dictValues, "quarterlyMinInstallmentNumber");
    quarterlyMaxInstallmentNumber = dict::integer(dictValues, "quarterlyMaxInstallmentNumber");
    endingType = dict::string(dictValues, "endingType");
    investmentOption = dict::string(dictValues, "investmentOption");
    schemeType = dict::string(dictValues, "schemeType");
    validationType = dict::string(dictValues, "validationType");
}

}

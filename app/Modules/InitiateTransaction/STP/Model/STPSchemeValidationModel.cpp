/*
 * Fills the model by position, the shared limits as its base and then the fields in declaration
 * order, so two swapped neighbours of one type would still compile.
 */
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

STPSchemeValidationModel STPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    return { readPlanLimits(dictValues), dict::string(dictValues, "sourceFlag"), dict::string(dictValues, "stpEnabled"),
        dict::boolean(dictValues, "dividendReinvestmentApplicable"), dict::boolean(dictValues, "dividendPayoutApplicable") };
}

}

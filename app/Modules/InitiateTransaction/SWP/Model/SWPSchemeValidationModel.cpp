/*
 * Splits one flat limits payload into the shared plan limits and the SWP fields.
 */
#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

SWPSchemeValidationModel SWPSchemeValidationModel::fromDict(Dict const& dictValues)
{
    // Positional: the base first, then the strings in declared order, where a swap would still
    // compile.
    return { readPlanLimits(dictValues), dict::string(dictValues, "minInstallDivisionFlag"),
        dict::string(dictValues, "swpEnabled"), dict::string(dictValues, "swpTaxCode") };
}

}

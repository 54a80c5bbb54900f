/*
 * Joins the non-empty parts into one line, folio first.
 */
#include "app/Modules/InitiateTransaction/Common/View/HoldingSummary.h"

namespace plenwick {

std::string holdingSummary(std::optional<std::string> const& folioNumber, std::optional<std::string> const& schemeCode)
{
    std::string summary;
    if (folioNumber && !folioNumber->empty())
        summary = "Folio " + *folioNumber;
    // The separator needs a folio part before it, so a scheme alone gives "Scheme ABC".
    if (schemeCode && !schemeCode->empty())
        summary += (summary.empty() ? "" : " · ") + std::string("Scheme ") + *schemeCode;
    return summary;
}

}

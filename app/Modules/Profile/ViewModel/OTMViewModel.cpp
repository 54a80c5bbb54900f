/*
 * Formats a mandate's bank name and limit for its row.
 */
#include "app/Modules/Profile/ViewModel/OTMViewModel.h"

#include "app/Modules/Profile/ViewModel/FolioRowText.h"

namespace plenwick {

std::string OTMViewModel::firstNameWithIndex(int index) const
{
    return numberedHeading(index, otmModel.bankName);
}

std::string OTMViewModel::maxAmount() const
{
    if (!otmModel.maxAmount)
        return notAvailable();
    // Zero is a value, not a missing one, and shows as "₹ 0".
    return "₹ " + std::to_string(*otmModel.maxAmount);
}

}

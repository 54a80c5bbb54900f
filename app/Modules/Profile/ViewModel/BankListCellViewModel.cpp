/*
 * Builds the heading of a payout-bank row from its position and its bank entry, through
 * numberedHeading.
 */
#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"

#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/ViewModel/FolioRowText.h"

namespace plenwick {

std::string BankListCellViewModel::bankNameWithIndex(int index) const
{
    if (!bankModel)
        return numberedHeading(index, std::nullopt);
    auto heading = numberedHeading(index, bankModel->bankName);
    // An absent flag counts as not default, so only an explicit true adds the suffix.
    if (bankModel->defaultBank.value_or(false))
        heading += " (Default)";
    return heading;
}

}

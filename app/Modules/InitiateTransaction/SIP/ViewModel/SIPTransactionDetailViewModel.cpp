/*
 * Builds the greeting from the shared profile as it stands at the time of the call, so a later
 * profile change shows in the next call.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTransactionDetailViewModel.h"

#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

std::string SIPTransactionDetailViewModel::investorNameWith() const
{
    auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
    return store::localizedString("Dear") + " " + (profile ? profile->name() : std::string());
}

}

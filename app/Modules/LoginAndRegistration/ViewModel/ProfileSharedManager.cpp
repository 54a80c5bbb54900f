/*
 * Keeps the run's single profile holder in a function-local static and empties it on request.
 */
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"

namespace plenwick {

ProfileSharedManager& ProfileSharedManager::shared()
{
    static ProfileSharedManager instance;
    return instance;
}

void ProfileSharedManager::clear() { profileInvestorViewModel.reset(); }

}

// ProfileChangeEmailViewModel.h - a new email for the investor's profile, sent with the PAN.
#pragma once

#include "app/Modules/Profile/ViewModel/ProfileChangeContactViewModel.h"

namespace plenwick {

/// The email's rule (`validateEmailId`) and request (`changeEmail`).
using ProfileChangeEmailViewModel = ProfileContactViewModel<ProfileContact::email>;

}

// ProfileChangeMobileViewModel.h - a new mobile number for the investor's profile, sent with the PAN.
#pragma once

#include "app/Modules/Profile/ViewModel/ProfileChangeContactViewModel.h"

namespace plenwick {

/// The mobile number's rule (`validateMobileNo`) and request (`changeMobile`).
using ProfileChangeMobileViewModel = ProfileContactViewModel<ProfileContact::mobile>;

}

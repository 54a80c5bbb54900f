// ForgotUserIdViewModel.h - the forgot-user-ID form: e-mail address and PAN.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/ForgotViewModel.h"

namespace plenwick {

using ForgotUserIdOutcome = ForgotOutcome;
/// The address must read as one; Submit has the server mail the user ID to it.
using ForgotUserIdViewModel = ForgotFormViewModel<ForgotForm::userId>;

}

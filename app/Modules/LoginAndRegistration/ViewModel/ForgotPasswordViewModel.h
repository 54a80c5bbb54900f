// ForgotPasswordViewModel.h - the forgot-password form: user ID and PAN.
#pragma once

#include "app/Modules/LoginAndRegistration/ViewModel/ForgotViewModel.h"

namespace plenwick {

using ForgotPasswordOutcome = ForgotOutcome;
/// The user ID takes any text of a sound length; Submit asks for a reset of its password.
using ForgotPasswordViewModel = ForgotFormViewModel<ForgotForm::password>;

}

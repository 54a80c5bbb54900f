// ForgotUserIdViewController.h - the first screen of the forgot-user-ID flow.
#pragma once

#include "app/Modules/LoginAndRegistration/View/ForgotViewController.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

class ForgotUserIdViewController : public ForgotFormViewController<ForgotForm::userId> {
public:
    ui::Outlet<CustomTextField>& emailTextField = identifierTextField;
};

}

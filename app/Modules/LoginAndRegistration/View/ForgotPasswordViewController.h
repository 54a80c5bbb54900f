// ForgotPasswordViewController.h - the first screen of the forgot-password flow.
#pragma once

#include "app/Modules/LoginAndRegistration/View/ForgotViewController.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

class ForgotPasswordViewController : public ForgotFormViewController<ForgotForm::password> {
public:
    ui::Outlet<CustomTextField>& userIdTextField = identifierTextField;
};

}

// RegistrationSuccessViewController.h - the end of both registration paths.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// Its texts are the scene's; its button goes back to the first signed-out screen.
class RegistrationSuccessViewController : public ui::ViewController {
public:
    RegistrationSuccessViewController();
    ~RegistrationSuccessViewController() override;

    /// Pops to the first screen of the stack, without animation.
    void proceedToLoginAction();
};

}

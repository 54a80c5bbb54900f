// RegistrationViewController.h - the new-investor registration container.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The new-investor registration, pushed on the signed-out stack. For now it only leads back.
class RegistrationViewController : public ui::ViewController {
public:
    RegistrationViewController();
    ~RegistrationViewController() override;

    /// Back to the screen below.
    void homeTapped();
};

}

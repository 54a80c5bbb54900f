// ForgotPasswordViewController.h - the first screen of the forgot-password flow.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The first screen of the forgot-password flow, the root of a stack presented over the login screen. For now it only leads back.
class ForgotPasswordViewController : public ui::ViewController {
public:
    ForgotPasswordViewController();
    ~ForgotPasswordViewController() override;

    /// Closes the flow.
    void cancelTapped();
};

}

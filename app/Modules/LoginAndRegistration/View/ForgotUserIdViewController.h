// ForgotUserIdViewController.h - the first screen of the forgot-user-ID flow.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The first screen of the forgot-user-ID flow, the root of a stack presented over the login screen. For now it only leads back.
class ForgotUserIdViewController : public ui::ViewController {
public:
    ForgotUserIdViewController();
    ~ForgotUserIdViewController() override;

    /// Closes the flow.
    void cancelTapped();
};

}

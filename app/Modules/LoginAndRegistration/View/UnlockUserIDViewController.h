// UnlockUserIDViewController.h - the first screen of the unlock-user-ID flow.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The first screen of the unlock-user-ID flow, the root of a stack presented over the login screen. For now it only leads back.
class UnlockUserIDViewController : public ui::ViewController {
public:
    UnlockUserIDViewController();
    ~UnlockUserIDViewController() override;

    /// Closes the flow.
    void cancelTapped();
};

}

// WelcomeViewController.h - the welcome screen that ends the onboarding introduction.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// Reached from the tutorial's last page; its get-started button ends the introduction.
class WelcomeViewController : public ui::ViewController {
public:
    WelcomeViewController();
    ~WelcomeViewController() override;

    /// Stores that onboarding is completed and installs the signed-out root.
    void getStartedAction();
};

}

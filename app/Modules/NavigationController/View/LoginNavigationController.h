// LoginNavigationController.h - the signed-out stack: landing, login and what follows.
#pragma once

#include "platform/ui/NavigationController.h"

namespace plenwick {

/// The navigation stack the root choice installs for a device without a PIN; its root screen
/// (the landing screen) comes with its storyboard scene.
class LoginNavigationController : public ui::NavigationController {
public:
    LoginNavigationController();
    ~LoginNavigationController() override;

    /// Gives the back button item, when there is one, the image "ic_home".
    void viewDidLoad() override;
};

}

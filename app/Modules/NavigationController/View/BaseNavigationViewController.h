// BaseNavigationViewController.h - the signed-in stack, with the tab bar controller at its root.
#pragma once

#include "platform/ui/NavigationController.h"

namespace plenwick {

/// The signed-in navigation stack; its storyboard scene gives it the tab bar controller as root.
class BaseNavigationViewController : public ui::NavigationController {
public:
    BaseNavigationViewController();
    ~BaseNavigationViewController() override;
};

}

// BaseNavigationViewController.h - the signed-in stack, with the tab bar controller at its root.
#pragma once

#include "app/Modules/NavigationController/View/SignedInStack.h"
#include "platform/services/SideMenuController.h"

namespace plenwick {

class TabBarViewController;

/// The signed-in navigation stack; its storyboard scene gives it the tab bar controller as root.
/// The side menu's screens are pushed on it, above the tabs. It is the drawer's delegate. On its
/// appearance too the floating transact button follows the screen on top.
class BaseNavigationViewController : public SignedInStack, public services::SideMenuControllerDelegate {
public:
    BaseNavigationViewController();
    ~BaseNavigationViewController() override;

    /// The tab bar controller at the bottom of the stack, once the view has loaded; not owning.
    TabBarViewController* tabbarVC = nullptr;

    /// Keeps the first controller of the stack when it is the tab bar controller.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The drawer's callbacks: nothing to do.
    void leftWillOpen() override;
    void leftDidClose() override;
};

}

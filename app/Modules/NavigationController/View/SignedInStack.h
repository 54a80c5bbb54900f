// SignedInStack.h - a navigation stack of the signed-in area.
#pragma once

#include "platform/ui/NavigationController.h"

#include <memory>
#include <vector>

namespace plenwick {

/// A stack of the signed-in area (the one above the tabs, and each tab's): after every change of
/// the screens on it the floating transact button follows the screen on top
/// (`applyFloatingButtonRule`).
class SignedInStack : public ui::NavigationController {
public:
    void pushViewController(std::shared_ptr<ui::ViewController> viewController, bool animated) override;
    std::shared_ptr<ui::ViewController> popViewController(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>> popToRootViewController(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>> popToViewController(ui::ViewController* viewController, bool animated) override;
    void setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> viewControllers, bool animated) override;

protected:
    /// Called for each screen about to be put above the root.
    virtual void willStack(ui::ViewController& screen);
};

}

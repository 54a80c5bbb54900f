// NavigationController.h - a stack of controllers with a navigation bar.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {

class NavigationBar;

/// Told when a navigation controller shows a new top controller.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate();
    /// Before the transition starts.
    virtual void willShow(NavigationController& navigationController, ViewController& viewController, bool animated);
    /// After it ended (on the next turn of the main queue).
    virtual void didShow(NavigationController& navigationController, ViewController& viewController, bool animated);
};

/// Stands in for the platform navigation controller. The stack is its children; the top
/// controller's view fills its view, under the navigation bar.
///
/// Order on a push (and the same on every pop): the old top's viewWillDisappear, the new top's
/// viewWillAppear (its view loads first if needed), the delegate's willShow; on the next turn:
/// the old top's viewDidDisappear, the new top's viewDidAppear and didMove, the delegate's
/// didShow. Appearance callbacks run only while the navigation controller is on screen. The
/// stack changes at once: viewControllers and topViewController are up to date when the
/// call returns, and a popped controller keeps its navigationController until its transition
/// has ended.
class NavigationController : public ViewController {
public:
    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> rootViewController);
    ~NavigationController() override;

    std::vector<std::shared_ptr<ViewController>> const& viewControllers() const { return children(); }
    /// Replaces the stack; the new top appears (when it changed) as on a push or pop.
    virtual void setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers, bool animated);
    ViewController* topViewController() const;
    /// What the navigation controller shows on top: the top's presented controller, else the top.
    ViewController* visibleViewController() const;

    /// Does nothing for a controller already in the stack or in another container.
    virtual void pushViewController(std::shared_ptr<ViewController> viewController, bool animated);
    /// The popped controller; nullptr when only the root is left.
    virtual std::shared_ptr<ViewController> popViewController(bool animated);
    /// The popped controllers, bottom first; empty at the root.
    virtual std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    /// Pops down to `viewController`; empty when it is not in the stack or already on top.
    virtual std::vector<std::shared_ptr<ViewController>> popToViewController(ViewController* viewController, bool animated);

    bool isNavigationBarHidden() const { return isNavigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    NavigationBar* navigationBar();
    bool isToolbarHidden = true;

    std::weak_ptr<NavigationControllerDelegate> delegate;

    void loadView() override;
    std::vector<ViewController*> childrenForAppearance() const override;

private:
    /// Moves from the shown top to the stack's current top; `leaving` are the controllers
    /// that left the stack.
    void transition(std::shared_ptr<ViewController> from, std::vector<std::shared_ptr<ViewController>> leaving,
        bool animated);
    std::vector<std::shared_ptr<ViewController>> popTo(ViewController* viewController, bool animated);
    void showTopView();
    void updateBars();

    std::shared_ptr<NavigationBar> navigationBar_;
    std::shared_ptr<ViewController> shownTop_; // the controller whose view fills ours
    bool isNavigationBarHidden_ = false;
};

}

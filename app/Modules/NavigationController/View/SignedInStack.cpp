/*
 * Wraps every stack change made through these overrides in the same order: screens going above the
 * root pass through willStack, the base class makes the change, then the floating button rule
 * runs. A subclass adjusts screens by overriding willStack alone.
 */
#include "app/Modules/NavigationController/View/SignedInStack.h"

#include "app/Shell/FloatingButtonRule.h"

namespace plenwick {

void SignedInStack::willStack(ui::ViewController&) { }

void SignedInStack::pushViewController(std::shared_ptr<ui::ViewController> viewController, bool animated)
{
    // On an empty stack the pushed screen becomes the root, so the hook is skipped.
    if (viewController && !viewControllers().empty())
        willStack(*viewController);
    // Comes after willStack, so that what the hook sets on the screen is in place when it is
    // pushed.
    ui::NavigationController::pushViewController(std::move(viewController), animated);
    applyFloatingButtonRule();
}

std::shared_ptr<ui::ViewController> SignedInStack::popViewController(bool animated)
{
    auto popped = ui::NavigationController::popViewController(animated);
    // Runs after the pop, when the uncovered screen is on top.
    applyFloatingButtonRule();
    return popped;
}

std::vector<std::shared_ptr<ui::ViewController>> SignedInStack::popToRootViewController(bool animated)
{
    auto popped = ui::NavigationController::popToRootViewController(animated);
    applyFloatingButtonRule();
    return popped;
}

std::vector<std::shared_ptr<ui::ViewController>> SignedInStack::popToViewController(ui::ViewController* viewController, bool animated)
{
    auto popped = ui::NavigationController::popToViewController(viewController, animated);
    applyFloatingButtonRule();
    return popped;
}

void SignedInStack::setViewControllers(std::vector<std::shared_ptr<ui::ViewController>> viewControllers, bool animated)
{
    // Starts at 1 to leave out the root: of three controllers, the second and third reach
    // willStack, even if they were on the stack before.
    for (size_t index = 1; index < viewControllers.size(); ++index) {
        if (viewControllers[index])
            willStack(*viewControllers[index]);
    }
    ui::NavigationController::setViewControllers(std::move(viewControllers), animated);
    applyFloatingButtonRule();
}

}

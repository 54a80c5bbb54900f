/*
 * Keeps a stack of child controllers and shows the view of the last one below a navigation bar.
 * Push, pop and replace first change the child list, then hand over to transition(), which swaps
 * the views at once and leaves the closing callbacks to a block on the main queue. shownTop_
 * records whose view is in place, so it can lag behind the child list until transition() has run.
 * Before the view is loaded only the stack changes, and loadView() shows the top later.
 */
#include "platform/ui/NavigationController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

NavigationControllerDelegate::~NavigationControllerDelegate() = default;
void NavigationControllerDelegate::willShow(NavigationController&, ViewController&, bool) { }
void NavigationControllerDelegate::didShow(NavigationController&, ViewController&, bool) { }

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> rootViewController)
{
    // Virtual dispatch inside a constructor stops at this class, so an override of
    // setViewControllers in a subclass does not run here.
    if (rootViewController)
        setViewControllers({ std::move(rootViewController) }, /*animated=*/false);
}

NavigationController::~NavigationController() = default;

ViewController* NavigationController::topViewController() const
{
    return children().empty() ? nullptr : children().back().get();
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (ViewController* presented = presentedViewController())
        return presented;
    return top;
}

NavigationBar* NavigationController::navigationBar()
{
    // The bar is made in loadView(), so asking for it loads the view.
    loadViewIfNeeded();
    return navigationBar_.get();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool)
{
    // The flag is kept even without a bar; loadView() applies it to the one it creates.
    isNavigationBarHidden_ = hidden;
    if (navigationBar_)
        navigationBar_->setHidden(hidden);
}

void NavigationController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    setView(root);
    // The root view and the bar must both exist before showTopView(), which returns early without
    // a loaded view and inserts the content just below the bar.
    navigationBar_ = std::make_shared<NavigationBar>(*this);
    navigationBar_->setHidden(isNavigationBarHidden_);
    root->addSubview(navigationBar_);
    showTopView();
}

std::vector<ViewController*> NavigationController::childrenForAppearance() const
{
    // Uses the controller whose view is in place, not the top of the stack, because the two differ
    // while the stack is being changed.
    if (!isViewLoaded() || !shownTop_)
        return {};
    return { shownTop_.get() };
}

// Puts the top controller's view in place without appearance or delegate calls.
void NavigationController::showTopView()
{
    if (!isViewLoaded() || children().empty())
        return;
    auto top = children().back();
    View* content = top->view();
    content->setFrame(viewIfLoaded()->bounds());
    viewIfLoaded()->insertSubviewBelow(content->shared_from_this(), navigationBar_.get());
    shownTop_ = top;
    updateBars();
}

void NavigationController::updateBars()
{
    if (navigationBar_) {
        if (auto* top = topViewController()) {
            // The item may live longer than the bar, so its handler holds the bar weakly. Handlers
            // stay on items that are no longer on top: after a push, a new title on the item below
            // still refreshes the back button. update() reads the stack and not the item that
            // fired, so a late call just rebuilds the current content.
            std::weak_ptr<View> bar = navigationBar_;
            top->navigationItem().setChangeHandler([bar] {
                if (auto shown = std::static_pointer_cast<NavigationBar>(bar.lock()))
                    shown->update();
            });
        }
        navigationBar_->update();
    }
    if (auto* tabs = tabBarController())
        tabs->updateTabBarVisibility();
}

// Expects the child list to be changed already and `from` to be the shown top from before. Views,
// bar and willShow are handled during the call; removing the old view, ending the appearance calls
// and didMove wait for the queued block.
void NavigationController::transition(std::shared_ptr<ViewController> from, std::vector<std::shared_ptr<ViewController>> leaving,
    bool animated)
{
    auto to = children().empty() ? nullptr : children().back();
    // Compares pointers only: the navigation controller may be gone when this runs.
    ViewController* owner = this;
    auto finishLeaving = [owner](std::vector<std::shared_ptr<ViewController>> const& left) {
        for (auto const& each : left) {
            // A controller that another container has adopted in the meantime keeps its new
            // parent.
            if (each->parent() == owner)
                setParentOf(*each, nullptr);
            setMovingFromParentOf(*each, false);
            each->didMove(nullptr);
        }
    };
    // With no view, or with the same top as before, there is nothing to animate or wait for, so
    // the move callbacks run at once and the delegate is not told. Replacing only the lower part
    // of a stack ends here.
    if (!isViewLoaded() || to == from) {
        if (to && isViewLoaded() && !shownTop_)
            showTopView();
        updateBars();
        finishLeaving(leaving);
        if (to && to->isMovingToParent()) {
            setMovingToParentOf(*to, false);
            to->didMove(this);
        }
        return;
    }

    View* content = to ? to->view() : nullptr;
    if (content) {
        content->setFrame(viewIfLoaded()->bounds());
        viewIfLoaded()->insertSubviewBelow(content->shared_from_this(), navigationBar_.get());
    }
    shownTop_ = to;
    updateBars();
    if (auto watcher = delegate.lock(); watcher && to)
        watcher->willShow(*this, *to, animated);
    // Read once and captured, so that each begin call gets its matching end call even if the bar
    // leaves the screen before the block runs.
    bool visible = isOnScreen();
    if (visible) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }

    // The block holds the controllers strongly but this one weakly. If this one is gone, the
    // appearance calls and the leaving controllers are still finished; didMove for the new top and
    // didShow are skipped.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    dispatch::MainQueue::main().async([weakSelf, from, to, leaving, animated, visible, finishLeaving] {
        auto self = std::static_pointer_cast<NavigationController>(weakSelf.lock());
        // An early reversal may have made `from` the shown top again. If B is pushed on A and
        // popped in the same turn, the first block finds A shown and leaves its view in place; the
        // second one removes B's.
        if (from && from != (self ? self->shownTop_ : nullptr)) {
            View* old = from->viewIfLoaded();
            if (old && self && old->superview() == self->viewIfLoaded())
                old->removeFromSuperview();
        }
        if (visible) {
            if (from)
                from->endAppearanceTransition();
            if (to)
                to->endAppearanceTransition();
        }
        finishLeaving(leaving);
        if (!self)
            return;
        // The flag is set for new arrivals only, so a settled controller uncovered by a pop gets
        // no second didMove.
        if (to && to->parent() == self.get() && to->isMovingToParent()) {
            setMovingToParentOf(*to, false);
            to->didMove(self.get());
        }
        if (auto watcher = self->delegate.lock(); watcher && to)
            watcher->didShow(*self, *to, animated);
    });
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers, bool animated)
{
    // Nulls and repeats are dropped; the platform would stop the app.
    std::vector<std::shared_ptr<ViewController>> stack;
    // This controller is dropped too, as it cannot be its own child. A list of A, null, B, A
    // becomes A, B: the first occurrence keeps its place.
    for (auto& each : viewControllers) {
        if (each && each.get() != this && std::find(stack.begin(), stack.end(), each) == stack.end())
            stack.push_back(std::move(each));
    }
    auto from = shownTop_;
    std::vector<std::shared_ptr<ViewController>> leaving;
    // Loops over a copy, because detachChild() changes the child list.
    for (auto const& child : std::vector(children())) {
        if (std::find(stack.begin(), stack.end(), child) != stack.end())
            continue;
        child->willMove(nullptr);
        detachChild(child.get());
        setParentOf(*child, this); // until its transition ends
        setMovingFromParentOf(*child, true);
        leaving.push_back(child);
    }
    for (size_t index = 0; index < stack.size(); ++index) {
        auto const& child = stack[index];
        bool isNew = child->parent() != this;
        if (isNew) {
            // Unlike a push, which refuses such a controller, this takes it out of its other
            // container first.
            if (child->parent())
                child->removeFromParent();
            child->willMove(this);
            // Only the new top counts as moving, and its didMove comes from transition(). New
            // controllers below it get theirs in this loop, since their views are not shown.
            setMovingToParentOf(*child, index + 1 == stack.size());
        }
        // Controllers that stay are passed as well, with their index in the new stack.
        attachChild(child, index);
        if (isNew && index + 1 != stack.size())
            child->didMove(this);
    }
    transition(std::move(from), std::move(leaving), animated);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> viewController, bool animated)
{
    // A popped controller keeps its parent until its transition ends, so pushing it again before
    // that does nothing.
    if (!viewController || viewController.get() == this || viewController->parent()
        || viewController->presentingViewController())
        return;
    auto from = shownTop_;
    viewController->willMove(this);
    setMovingToParentOf(*viewController, true);
    attachChild(viewController, children().size());
    transition(std::move(from), {}, animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated)
{
    if (children().size() < 2)
        return nullptr;
    auto popped = popTo(children()[children().size() - 2].get(), animated);
    return popped.empty() ? nullptr : popped.back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (children().empty())
        return {};
    return popTo(children().front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(ViewController* viewController, bool animated)
{
    return popTo(viewController, animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popTo(ViewController* viewController, bool animated)
{
    auto const& stack = children();
    // The pointer is only compared, never dereferenced; null matches no entry and gives an empty
    // result.
    auto it = std::find_if(stack.begin(), stack.end(), [&](auto const& each) { return each.get() == viewController; });
    if (it == stack.end() || it + 1 == stack.end())
        return {};
    // Copied before the loop detaches anything, since `stack` refers to the live child list.
    // Popping A, B, C, D down to B gives C, D.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack.end());
    auto from = shownTop_;
    for (auto const& each : popped) {
        each->willMove(nullptr);
        detachChild(each.get());
        setParentOf(*each, this); // until its transition ends
        setMovingFromParentOf(*each, true);
    }
    transition(std::move(from), popped, animated);
    return popped;
}

}

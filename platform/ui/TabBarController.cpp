/*
 * Keeps child controllers as tabs and shows the selected one's view beneath a tab bar. The
 * selection is a single index into children(), and both code and taps change it through select().
 * showSelectedView() then brings the view tree, the bar's buttons and the bar's visibility in line
 * with that index. Appearance callbacks are sent by hand around that step, and only while this
 * controller is on screen.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

TabBarControllerDelegate::~TabBarControllerDelegate() = default;
bool TabBarControllerDelegate::shouldSelect(TabBarController&, ViewController&) { return true; }
void TabBarControllerDelegate::didSelect(TabBarController&, ViewController&) { }

TabBarController::TabBarController() = default;
TabBarController::~TabBarController() = default;

TabBar* TabBarController::tabBar()
{
    // The bar is made in loadView(), so asking for it forces the view to load.
    loadViewIfNeeded();
    return tabBar_.get();
}

void TabBarController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    setView(root);
    tabBar_ = std::make_shared<TabBar>(*this);
    Rect bounds = root->bounds();
    tabBar_->setFrame({ 0, bounds.height() - TabBar::height, bounds.width(), TabBar::height });
    root->addSubview(tabBar_);
    // Comes last because it returns early without a loaded view and inserts the content below the
    // bar, which must already be in the root.
    showSelectedView();
}

ViewController* TabBarController::selectedViewController() const
{
    if (selectedIndex_ < 0 || static_cast<size_t>(selectedIndex_) >= children().size())
        return nullptr;
    return children()[static_cast<size_t>(selectedIndex_)].get();
}

std::vector<ViewController*> TabBarController::childrenForAppearance() const
{
    ViewController* selected = selectedViewController();
    if (!isViewLoaded() || !selected)
        return {};
    return { selected };
}

void TabBarController::showSelectedView()
{
    if (!isViewLoaded())
        return;
    View* root = viewIfLoaded();
    // Only the selected tab's view is in ours.
    for (auto const& child : children()) {
        // Uses viewIfLoaded() so that tabs not shown yet do not have their views built just to be
        // checked.
        View* content = child->viewIfLoaded();
        if (content && content->superview() == root && child.get() != selectedViewController())
            content->removeFromSuperview();
    }
    if (ViewController* selected = selectedViewController()) {
        View* content = selected->view();
        content->setFrame(root->bounds());
        root->insertSubviewBelow(content->shared_from_this(), tabBar_.get());
    }
    tabBar_->update();
    updateTabBarVisibility();
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers, bool)
{
    // Nulls, this controller itself and repeats are dropped, the first occurrence winning: A,
    // null, B, A becomes A, B.
    std::vector<std::shared_ptr<ViewController>> tabs;
    for (auto& each : viewControllers) {
        if (each && each.get() != this && std::find(tabs.begin(), tabs.end(), each) == tabs.end())
            tabs.push_back(std::move(each));
    }
    ViewController* previous = selectedViewController();
    bool visible = isOnScreen();
    // Walks a copy, because detachChild() changes children() during the loop.
    for (auto const& child : std::vector(children())) {
        if (std::find(tabs.begin(), tabs.end(), child) != tabs.end())
            continue;
        if (visible && child.get() == previous) {
            child->beginAppearanceTransition(false, false);
            child->endAppearanceTransition();
        }
        child->willMove(nullptr);
        if (View* content = child->viewIfLoaded(); content && isViewLoaded() && content->superview() == viewIfLoaded())
            content->removeFromSuperview();
        detachChild(child.get());
        child->didMove(nullptr);
    }
    for (size_t index = 0; index < tabs.size(); ++index) {
        auto const& child = tabs[index];
        bool isNew = child->parent() != this;
        if (isNew) {
            if (child->parent())
                child->removeFromParent();
            child->willMove(this);
        }
        // Runs for kept tabs too, so that each takes its new position; only newcomers get the
        // willMove and didMove pair.
        attachChild(child, index);
        if (isNew)
            child->didMove(this);
    }
    // With index 2 selected, three new tabs keep it at 2, while two new tabs reset it to 0.
    if (tabs.empty())
        selectedIndex_ = -1;
    else if (selectedIndex_ < 0 || static_cast<size_t>(selectedIndex_) >= tabs.size())
        selectedIndex_ = 0;
    ViewController* selected = selectedViewController();
    showSelectedView();
    if (visible && selected && selected != previous) {
        selected->beginAppearanceTransition(true, false);
        selected->endAppearanceTransition();
    }
}

void TabBarController::setSelectedIndex(int index) { select(index); }

void TabBarController::setSelectedViewController(ViewController* viewController)
{
    auto const& tabs = children();
    auto it = std::find_if(tabs.begin(), tabs.end(), [&](auto const& each) { return each.get() == viewController; });
    if (it != tabs.end())
        setSelectedIndex(static_cast<int>(it - tabs.begin()));
}

void TabBarController::select(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= children().size() || index == selectedIndex_)
        return;
    // Shared pointers keep both controllers alive through the callbacks below, which may change
    // the tabs.
    auto from = selectedViewController() ? selectedViewController()->shared_from_this() : nullptr;
    auto to = children()[static_cast<size_t>(index)];
    // Set before showSelectedView(), which reads the index to decide whose view stays.
    selectedIndex_ = index;
    bool visible = isOnScreen();
    if (visible && from)
        from->beginAppearanceTransition(false, false);
    // The swap sits between the two begin calls: the old tab hears of it while its view is still
    // in place, the new tab once its own view has been inserted.
    showSelectedView();
    if (visible) {
        to->beginAppearanceTransition(true, false);
        if (from)
            from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

bool TabBarController::userTappedItem(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= children().size())
        return false;
    auto tapped = children()[static_cast<size_t>(index)];
    if (!tapped->tabBarItem().isEnabled)
        return false;
    if (auto watcher = delegate.lock(); watcher && !watcher->shouldSelect(*this, *tapped))
        return false;
    if (index == selectedIndex_) {
        if (auto* navigation = dynamic_cast<NavigationController*>(tapped.get()))
            navigation->popToRootViewController(/*animated=*/true);
    } else {
        // Calls select() rather than the virtual setSelectedIndex(), so an override of that setter
        // does not run for taps.
        select(index);
    }
    // Locked afresh, since the delegate may have been released or replaced during the switch.
    if (auto watcher = delegate.lock())
        watcher->didSelect(*this, *tapped);
    return true;
}

void TabBarController::updateTabBarVisibility()
{
    if (!tabBar_)
        return;
    bool hidden = false;
    if (auto* navigation = dynamic_cast<NavigationController*>(selectedViewController())) {
        auto const& stack = navigation->viewControllers();
        // Skips the root, whose own flag does not count, and looks at the whole stack above it,
        // not just the top. An empty stack adds 0 to keep the range valid.
        hidden = std::any_of(stack.begin() + (stack.empty() ? 0 : 1), stack.end(),
            [](auto const& each) { return each->hidesBottomBarWhenPushed; });
    }
    tabBar_->setHidden(hidden);
}

}

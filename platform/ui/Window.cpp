/*
 * Keeps a window's root controller, tells controllers when they appear and leave, and records view
 * transitions, animations and screen changes without animating. Appearance begins at once and ends
 * in a later main queue task, so the queue must run for a change to complete. The presentation
 * chain, read from the root upward, decides what leaves with an old root, which controller is on
 * top and which subviews are overlays.
 */
#include "platform/ui/Window.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/ViewController.h"

#include <algorithm>

namespace ui {

namespace {

Size mainScreenSize { 375, 812 };

}

Rect Window::mainScreenBounds()
{
    return { 0, 0, mainScreenSize.width, mainScreenSize.height };
}

void Window::setMainScreenSize(Size size)
{
    if (size.width > 0 && size.height > 0)
        mainScreenSize = size;
}

Window::Window()
    : Window(mainScreenBounds())
{
}

Window::Window(Rect frame)
    : View(frame)
{
    setHidden(true);
    Application::shared().addWindow(this);
}

Window::~Window() { Application::shared().removeWindow(this); }

// The controllers presented over `controller`, bottom first.
static std::vector<ViewController*> presentationChain(ViewController* controller)
{
    std::vector<ViewController*> chain;
    for (ViewController* link = controller ? controller->presentedViewController() : nullptr; link;
         link = link->presentedViewController()) {
        if (std::find(chain.begin(), chain.end(), link) != chain.end())
            break;
        chain.push_back(link);
    }
    return chain;
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller)
{
    if (controller == root_)
        return;
    // The new root's view loads first, as on a push.
    if (controller)
        controller->loadViewIfNeeded();
    auto old = std::move(root_);
    root_ = controller;
    bool visible = !isHidden();
    std::vector<std::shared_ptr<ViewController>> leaving;
    if (old) {
        // What the old root presents leaves the screen with it.
        auto chain = presentationChain(old.get());
        // Runs from the top down: with root R presenting A, which presents B, the order is B, A,
        // then R. The shared pointers in leaving keep each controller alive once the links that
        // held it are cut.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto link = (*it)->shared_from_this();
            if (visible)
                link->beginAppearanceTransition(false, false);
            if (View* shown = link->viewIfLoaded())
                shown->removeFromSuperview();
            leaving.push_back(link);
        }
        // Links are cut only after the whole chain has begun to leave, so each controller still
        // has its presenter while it is told.
        for (auto const& link : leaving) {
            if (ViewController* holder = link->presenting_)
                holder->presented_.reset();
            link->presenting_ = nullptr;
        }
        if (visible)
            old->beginAppearanceTransition(false, false);
        if (View* shown = old->viewIfLoaded(); shown && shown->superview() == this)
            shown->removeFromSuperview();
        leaving.push_back(old);
    }
    if (controller) {
        View* shown = controller->view();
        shown->setFrame(bounds());
        // Index 0 puts the root's view beneath presented views and overlays already in the window.
        insertSubview(shown->shared_from_this(), 0);
        if (visible)
            controller->beginAppearanceTransition(true, false);
    }
    if (!visible)
        return;
    // The task owns the controllers and captures nothing of the window, so the old ones live until
    // they are told and the window may be gone by then.
    dispatch::MainQueue::main().async([leaving = std::move(leaving), controller] {
        for (auto const& each : leaving)
            each->endAppearanceTransition();
        if (controller)
            controller->endAppearanceTransition();
    });
}

void Window::makeKeyAndVisible()
{
    // Comes before the hidden test, so a window already visible still becomes key.
    makeKey();
    if (!isHidden())
        return;
    setHidden(false);
    if (!root_)
        return;
    auto root = root_;
    root->beginAppearanceTransition(true, false);
    dispatch::MainQueue::main().async([root] { root->endAppearanceTransition(); });
}

void Window::noteScreenChange(double duration)
{
    auto now = dispatch::MainQueue::main().now();
    // A negative duration counts as zero. If a change at 10.0 ends at 10.3, an instant one at 10.1
    // starts at 10.1, still ends at 10.3 and takes the next serial.
    auto end = now + dispatch::seconds(std::max(duration, 0.0));
    // A change begun while another runs ends when the later of the two does.
    if (lastScreenChange_ && lastScreenChange_->end > end)
        end = lastScreenChange_->end;
    unsigned long serial = lastScreenChange_ ? lastScreenChange_->serial + 1 : 1;
    lastScreenChange_ = ScreenChange { now, end, serial };
}

void Window::makeKey() { Application::shared().setKeyWindow(this); }

bool Window::isKeyWindow() const { return Application::shared().keyWindow() == this; }

void Window::transition(View& with, double duration, AnimationOptions options, std::function<void()> animations,
    std::function<void(bool)> completion)
{
    if (Window* window = with.window()) {
        window->transitions_.push_back({ options, duration });
        window->noteScreenChange(duration);
    }
    if (animations)
        animations();
    if (completion)
        dispatch::MainQueue::main().asyncAfter(duration, [completion = std::move(completion)] { completion(true); });
}

void View::animate(double duration, double delay, ViewAnimationOptions options, std::function<void()> changes,
    std::function<void(bool)> completion)
{
    // No view is given, so the record goes to the key window of the moment. The changes run at
    // once even with a delay; a delay of 0.2 and a duration of 0.3 only put the completion at 0.5
    // seconds.
    if (Window* window = Application::shared().keyWindow())
        window->recordAnimation({ duration, delay, options });
    if (changes)
        changes();
    if (completion)
        dispatch::MainQueue::main().asyncAfter(delay + duration, [completion = std::move(completion)] { completion(true); });
}

std::optional<ViewTransitionRecord> Window::lastTransition() const
{
    if (transitions_.empty())
        return std::nullopt;
    return transitions_.back();
}

ViewController* Window::topViewController() const
{
    auto chain = presentationChain(root_.get());
    return chain.empty() ? root_.get() : chain.back();
}

bool Window::isControllerView(View const* view) const
{
    // Null is turned away first, since it would match a controller whose view is not loaded.
    if (!view || !root_)
        return false;
    if (root_->viewIfLoaded() == view)
        return true;
    auto chain = presentationChain(root_.get());
    return std::any_of(chain.begin(), chain.end(), [view](ViewController* each) { return each->viewIfLoaded() == view; });
}

std::vector<View*> Window::overlays() const
{
    std::vector<View*> result;
    for (auto const& subview : subviews()) {
        if (!isControllerView(subview.get()))
            result.push_back(subview.get());
    }
    return result;
}

void Window::layoutSubviews()
{
    if (!root_)
        return;
    // Only the root's view follows the window's size; presented views and overlays keep their
    // frames here.
    if (View* shown = root_->viewIfLoaded(); shown && shown->superview() == this)
        shown->setFrame(bounds());
}

}

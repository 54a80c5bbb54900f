// Window.h - the app's window: the root controller's view, presented views and overlays.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

/// The options of a view transition; only the kind of transition matters here.
enum class AnimationOptions {
    TransitionNone,
    TransitionCrossDissolve,
    TransitionFlipFromLeft,
    TransitionFlipFromRight,
    TransitionCurlUp,
    TransitionCurlDown,
    TransitionFlipFromTop,
    TransitionFlipFromBottom,
};

/// A view transition as it was asked for (nothing is animated here).
struct ViewTransitionRecord {
    AnimationOptions options = AnimationOptions::TransitionNone;
    double duration = 0;
};

/// When what a click lands on last began to change, and when that change is done: a controller
/// came or went (a push or pop, a presentation or dismissal, a page of a container, a tab, a new
/// root) or a view transition ran. On a phone an animated change takes a moment and touches
/// meanwhile are ignored; one without animation is there at once, but a driver that shows the
/// screen only after its reply needs the same moment to tell a click aimed at the old screen.
struct ScreenChange {
    dispatch::Time start;
    dispatch::Time end;
    /// Counts the changes noted on the window, from 1: tells whether a screen read earlier was
    /// read before this change began, with no clock to compare.
    unsigned long serial = 0;
};

/// Stands in for the platform window. Its subviews, bottom to top: the root controller's
/// view, then the views of presented controllers and overlays (toasts, progress, floating
/// buttons) in the order they were added; a floating button goes under the overlays up, and
/// toasts keep over all but an alert (services::Toast). A window starts hidden, as on the platform; until
/// makeKeyAndVisible nothing in it can be tapped and no root appears.
class Window : public View {
public:
    Window();
    explicit Window(Rect frame);
    ~Window() override;

    /// The phone screen the app is laid out for: 375 × 812 points unless set before any
    /// window or screen is made (a smaller phone, for trying layouts).
    static Rect mainScreenBounds();
    static void setMainScreenSize(Size size);

    Window* asWindow() const override { return const_cast<Window*>(this); }

    ViewController* rootViewController() const { return root_.get(); }
    /// Replaces the root: the old root (with whatever it presents) disappears and the new one
    /// appears, if the window is visible.
    void setRootViewController(std::shared_ptr<ViewController> controller);

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;

    /// The platform's view transition (`transition(with:duration:options:animations:completion:)`):
    /// runs `animations` at once, records the transition on the view's window, and calls
    /// `completion(true)` once `duration` has passed on the main queue's clock.
    static void transition(View& with, double duration, AnimationOptions options, std::function<void()> animations,
        std::function<void(bool)> completion);
    /// The last transition made on this window, if any; every one is kept in transitions().
    std::optional<ViewTransitionRecord> lastTransition() const;
    std::vector<ViewTransitionRecord> const& transitions() const { return transitions_; }
    /// How long an animated push, pop, presentation or dismissal takes on a phone, in seconds;
    /// every controller that comes or goes is noted for as long.
    static constexpr double screenChangeDuration = 0.3;
    /// Notes that a screen begins to change now, on the main queue's clock, for `duration`.
    /// Every controller's appearance or disappearance calls it (ViewController), so that each
    /// container's change counts alike. Nothing is animated here and touches are not held
    /// back: the screen is there at once, as tests expect. The record lets a driver of a
    /// person's clicks drop those aimed at what was there before (the presenter does).
    void noteScreenChange(double duration = screenChangeDuration);
    /// The last change noted, if any.
    std::optional<ScreenChange> lastScreenChange() const { return lastScreenChange_; }
    /// Every view animation asked for while this window was the key window (View::animate).
    std::vector<ViewAnimationRecord> const& animations() const { return animations_; }
    void recordAnimation(ViewAnimationRecord record) { animations_.push_back(record); }

    /// The controller on top: the last of the root's presentation chain, else the root.
    ViewController* topViewController() const;
    /// The window's subviews that belong to no controller (toasts, progress, floating buttons).
    std::vector<View*> overlays() const;
    /// Whether `view` is one of the root's or a presented controller's views.
    bool isControllerView(View const* view) const;

    void layoutSubviews() override;

private:
    std::shared_ptr<ViewController> root_;
    std::vector<ViewTransitionRecord> transitions_;
    std::vector<ViewAnimationRecord> animations_;
    std::optional<ScreenChange> lastScreenChange_;
};

}

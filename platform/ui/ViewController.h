// ViewController.h - the base of every screen: lazy view, lifecycle, containment, presentation.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class StoryboardSegue;
struct SegueTemplate;

enum class ModalPresentationStyle {
    FullScreen,
    PageSheet,
    FormSheet,
    CurrentContext,
    OverFullScreen,
    OverCurrentContext,
    Popover,
    Custom,
    Automatic,
};

enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };

/// Where a controller stands in its appearance cycle.
enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

/// The anchor of a sheet on devices that show it as a popover; kept as a record.
struct PopoverPresentationController {
    View* sourceView = nullptr; // not owning
    Rect sourceRect;
};

/// Stands in for the platform view controller.
///
/// Timing, the same for every container and for presentation: a transition's
/// viewWillAppear/viewWillDisappear run at once, in the call that starts it; its
/// viewDidAppear/viewDidDisappear and the completion run on the next turn of the main queue,
/// animated or not. Tab switches have no transition: all four callbacks run at once.
///
/// Ownership: the controller owns its view; a parent owns its children; a presenter owns what
/// it presents. Parent and presenter pointers are back references.
///
/// Presentation: a full-screen presentation (the default) makes the presenter disappear and
/// reappear when the presented controller is dismissed; the "over" and sheet styles leave the
/// presenter on screen and send it no appearance callbacks. A presentation is held by the
/// root-most ancestor of the presenting controller (for the current-context styles, by the
/// nearest ancestor that defines the presentation context), as on the platform.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    using Completion = std::function<void()>;

    ViewController();
    virtual ~ViewController();
    ViewController(ViewController const&) = delete;
    ViewController& operator=(ViewController const&) = delete;

    // The view
    /// The root view; the first access loads it (loadView, then viewDidLoad, once).
    View* view();
    View* viewIfLoaded() const { return view_.get(); }
    bool isViewLoaded() const { return static_cast<bool>(view_); }
    void loadViewIfNeeded();
    /// Replaces the root view (what loadView overrides do).
    void setView(std::shared_ptr<View> view);
    /// Builds the root view: the scene's layout when the controller came from a storyboard,
    /// else a plain view with the screen's frame.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    /// Called around the view's layout when the controller appears and when a container resizes it.
    virtual void viewWillLayoutSubviews();
    virtual void viewDidLayoutSubviews();
    /// Called once a storyboard has made the controller, before its view loads.
    virtual void awakeFromNib();
    virtual void didReceiveMemoryWarning();

    /// This controller as `T` (a subclass or one of its protocols), for handing itself out as
    /// a delegate or data source; null when it is not a `T` or no shared pointer owns it.
    template<class T>
    std::shared_ptr<T> selfAs()
    {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
    /// As selfAs, held weakly: for delegates, and for closures that must not keep us alive.
    template<class T>
    std::weak_ptr<T> weakSelfAs()
    {
        return selfAs<T>();
    }
    /// A call of `method` on this controller that does nothing once the controller is gone: what
    /// a slot of a view or a pop-up holds in place of a delegate.
    template<class T, class... Args>
    std::function<void(Args...)> weakCall(void (T::*method)(Args...))
    {
        return [weak = weakSelfAs<T>(), method](Args... args) {
            if (auto self = weak.lock())
                ((*self).*method)(std::forward<Args>(args)...);
        };
    }

    std::string const& title() const { return title_; }
    /// Also the navigation item's and the tab bar item's title, as on the platform.
    virtual void setTitle(std::string title);
    NavigationItem& navigationItem();
    TabBarItem& tabBarItem();

    // Containment
    ViewController* parent() const { return parent_; }
    std::vector<std::shared_ptr<ViewController>> const& children() const { return children_; }
    /// Adopts a child (calling its willMove); the caller adds its view and calls didMove.
    void addChild(std::shared_ptr<ViewController> child);
    /// Leaves the parent (calling didMove(nullptr)); the caller removed the view and called willMove.
    void removeFromParent();
    virtual void willMove(ViewController* parent);
    virtual void didMove(ViewController* parent);
    /// The nearest ancestor that is a navigation controller.
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    // Presentation
    /// The controller presenting this one or its nearest presented ancestor.
    ViewController* presentingViewController() const;
    /// The controller presented by this one or by the ancestor that holds its presentations.
    ViewController* presentedViewController() const;
    /// Refused (nothing happens, no completion) when the presentation context already presents
    /// a controller that is not being dismissed, or when `viewControllerToPresent` is already
    /// presented or has a parent.
    virtual void present(std::shared_ptr<ViewController> viewControllerToPresent, bool animated, Completion completion = {});
    /// Dismisses what this controller presents (with everything presented above it); when it
    /// presents nothing, dismisses the presented stack it is part of. Either way the call ends
    /// in the presenter's own dismiss. The completion runs after the transition; with nothing
    /// to dismiss it does not run.
    virtual void dismiss(bool animated, Completion completion = {});
    /// Pushes when in a navigation controller, else presents.
    virtual void show(std::shared_ptr<ViewController> viewController, std::any const& sender = {});
    bool isBeingPresented() const { return isBeingPresented_; }
    bool isBeingDismissed() const { return isBeingDismissed_; }
    bool isMovingToParent() const { return isMovingToParent_; }
    bool isMovingFromParent() const { return isMovingFromParent_; }
    PopoverPresentationController* popoverPresentationController() { return &popover_; }

    ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::CoverVertical;
    bool definesPresentationContext = false;
    bool isModalInPresentation = false;
    bool hidesBottomBarWhenPushed = false;
    bool automaticallyAdjustsScrollViewInsets = true;
    virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarAppearanceUpdates_; }
    int statusBarAppearanceUpdates() const { return statusBarAppearanceUpdates_; }

    // Storyboard
    /// The storyboard that made the controller, if any (storyboards live for the process).
    Storyboard* storyboard() const { return storyboard_; }
    std::string const& sceneIdentifier() const { return sceneIdentifier_; }
    /// Asked before a triggered segue (a control wired to it); not before performSegue.
    virtual bool shouldPerformSegue(std::string const& identifier, std::any const& sender);
    /// Called with the destination made, before the segue pushes, presents or embeds it.
    virtual void prepare(StoryboardSegue& segue, std::any const& sender);
    /// Runs a segue of this controller's scene; an unknown identifier does nothing (the
    /// platform would stop the app; we leave it to the scene test).
    void performSegue(std::string const& identifier, std::any const& sender = {});
    /// A segue started by a tap on a wired control: asks shouldPerformSegue first.
    void performTriggeredSegue(std::string const& identifier, std::any const& sender);
    bool hasSegue(std::string const& identifier) const;
    std::vector<std::string> segueIdentifiers() const;

    // Appearance, for containers: begin with will-callbacks, end with did-callbacks. Repeats
    // are ignored, so a controller never sees two willAppear in a row. Forwarded to the
    // children whose views are inside this controller's view.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    AppearanceState appearanceState() const { return appearance_; }
    /// Appeared or appearing.
    bool isOnScreen() const;
    /// The children that appear and disappear with this controller.
    virtual std::vector<ViewController*> childrenForAppearance() const;

    /// The controller holding presentations for this one: the root-most ancestor, or for the
    /// current-context styles the nearest ancestor that defines the context.
    ViewController* presentationContext(ModalPresentationStyle style);
    /// What this controller itself presents (not looking at ancestors).
    ViewController* ownPresentedViewController() const { return presented_.get(); }

protected:
    /// Lays out the view and tells the controller around it.
    void layoutView();
    /// Containers: adopt and release children without the platform's public callbacks.
    void attachChild(std::shared_ptr<ViewController> child, size_t index);
    std::shared_ptr<ViewController> detachChild(ViewController* child);
    void setMovingToParent(bool moving) { isMovingToParent_ = moving; }
    void setMovingFromParent(bool moving) { isMovingFromParent_ = moving; }
    /// Containers keep a popped child's parent until its transition ends.
    void setParent(ViewController* parent) { parent_ = parent; }
    static void setParentOf(ViewController& child, ViewController* parent) { child.parent_ = parent; }
    static void setMovingFromParentOf(ViewController& child, bool moving) { child.isMovingFromParent_ = moving; }
    static void setMovingToParentOf(ViewController& child, bool moving) { child.isMovingToParent_ = moving; }
    /// The window of the view, if it is in one.
    Window* windowOfView() const;

private:
    friend class Scene;
    friend class Storyboard;
    friend class SceneBuilder;
    friend class Window;

    void finishPresentation(std::shared_ptr<ViewController> presented, bool animated, Completion completion);
    void dismissPresented(bool animated, Completion completion);
    void finishDismissal(std::shared_ptr<ViewController> dismissed, std::vector<std::shared_ptr<ViewController>> chain,
        bool coversPresenter, bool animated, Completion completion);
    void runStoryboardSegue(std::string const& identifier, std::any const& sender);

    std::shared_ptr<View> view_;
    bool isLoadingView_ = false;
    std::string title_;
    std::unique_ptr<NavigationItem> navigationItem_;
    std::unique_ptr<TabBarItem> tabBarItem_;

    ViewController* parent_ = nullptr; // back reference: the parent owns us
    std::vector<std::shared_ptr<ViewController>> children_;

    std::shared_ptr<ViewController> presented_;     // owning: the presenter keeps what it presents
    ViewController* presenting_ = nullptr;          // back reference
    bool isBeingPresented_ = false;
    bool isBeingDismissed_ = false;
    bool isMovingToParent_ = false;
    bool isMovingFromParent_ = false;
    PopoverPresentationController popover_;
    int statusBarAppearanceUpdates_ = 0;

    AppearanceState appearance_ = AppearanceState::Disappeared;
    bool appearanceAnimated_ = false;

    Storyboard* storyboard_ = nullptr; // not owning: storyboards live for the process
    std::string sceneIdentifier_;
    std::function<void(ViewController&, SceneBuilder&)> sceneLayout_;
    std::vector<std::shared_ptr<SegueTemplate>> segues_;
};

}

/*
 * Runs a controller's life: its view is loaded on first access, children and presentations are
 * linked through owning pointers down and raw back pointers up, and appearance callbacks are
 * driven by one small state machine. Containment, presentation and dismissal all go through
 * beginAppearanceTransition at once and endAppearanceTransition on the next turn of the main
 * queue. The closures queued for that turn hold shared pointers, so the controllers must
 * themselves be owned by shared pointers. Segues look up a template by identifier, build the
 * destination from a storyboard and then hand it to the segue to perform.
 */
#include "platform/ui/ViewController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/StoryboardSegue.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The styles whose presented view hides the presenter, which then disappears.
bool coversPresenter(ModalPresentationStyle style)
{
    switch (style) {
    case ModalPresentationStyle::FullScreen:
    case ModalPresentationStyle::CurrentContext:
        return true;
    case ModalPresentationStyle::PageSheet:
    case ModalPresentationStyle::FormSheet:
    case ModalPresentationStyle::OverFullScreen:
    case ModalPresentationStyle::OverCurrentContext:
    case ModalPresentationStyle::Popover:
    case ModalPresentationStyle::Custom:
    case ModalPresentationStyle::Automatic:
        return false;
    }
    // Reached just for a value that matches none of the enumerators; leaving out a default label
    // lets the compiler warn when a new style is not handled above.
    return true;
}

bool usesCurrentContext(ModalPresentationStyle style)
{
    return style == ModalPresentationStyle::CurrentContext || style == ModalPresentationStyle::OverCurrentContext;
}

// The work is queued, not run in place, so the caller finishes its own state changes before the
// second half of a transition starts.
void nextTurn(std::function<void()> work) { dispatch::MainQueue::main().async(std::move(work)); }

}

ViewController::ViewController() = default;

ViewController::~ViewController()
{
    // Other shared pointers may keep children or a presented controller alive after this one, so
    // their back pointers are cleared to keep them from dangling.
    for (auto& child : children_)
        child->parent_ = nullptr;
    // The presented controller may by now belong to a different presenter, whose back pointer has
    // to stay.
    if (presented_ && presented_->presenting_ == this)
        presented_->presenting_ = nullptr;
}

// The view

View* ViewController::view()
{
    // Inside loadView, before a view has been set, this returns null instead of starting a second
    // load.
    loadViewIfNeeded();
    return view_.get();
}

void ViewController::loadViewIfNeeded()
{
    // The flag stops recursion when a loadView override asks for view() before it has set one.
    if (view_ || isLoadingView_)
        return;
    isLoadingView_ = true;
    loadView();
    // An override of loadView may return without setting a view; a plain one takes its place so
    // that viewDidLoad finds a view.
    if (!view_)
        setView(std::make_shared<View>(Window::mainScreenBounds()));
    // Cleared before viewDidLoad, which can call view() freely because view_ is set by then.
    isLoadingView_ = false;
    viewDidLoad();
}

void ViewController::setView(std::shared_ptr<View> view)
{
    // The old view gives up its root mark before it is released, since it may live on elsewhere
    // and would otherwise still count as a controller's root.
    if (view_)
        view_->isRootOfController_ = false;
    view_ = std::move(view);
    if (view_)
        view_->isRootOfController_ = true;
}

void ViewController::loadView()
{
    auto root = std::make_shared<View>(Coder { "view" });
    root->setFrame(Window::mainScreenBounds());
    // Set before the scene's layout runs, so that layout code calling view() gets this root; the
    // loading flag is still up and view() would return null without it.
    setView(root);
    if (!storyboard_)
        return;
    // A scene without a layout still has its outlets checked.
    SceneBuilder builder(*root, this);
    if (sceneLayout_)
        sceneLayout_(*this, builder);
    builder.finish();
}

void ViewController::viewDidLoad() { }
void ViewController::viewWillAppear(bool) { }
void ViewController::viewDidAppear(bool) { }
void ViewController::viewWillDisappear(bool) { }
void ViewController::viewDidDisappear(bool) { }
void ViewController::viewWillLayoutSubviews() { }
void ViewController::viewDidLayoutSubviews() { }
void ViewController::awakeFromNib() { }
void ViewController::didReceiveMemoryWarning() { }

void ViewController::layoutView()
{
    // Laying out does not force a load: a controller without a view gets neither of the two layout
    // callbacks.
    if (!view_)
        return;
    viewWillLayoutSubviews();
    view_->layoutIfNeeded();
    viewDidLayoutSubviews();
}

void ViewController::setTitle(std::string title)
{
    // Stored first, because tabBarItem() copies title_ into an item it has to create. The argument
    // is moved from in the last use.
    title_ = title;
    navigationItem().setTitle(title);
    tabBarItem().title = std::move(title);
}

NavigationItem& ViewController::navigationItem()
{
    if (!navigationItem_)
        navigationItem_ = std::make_unique<NavigationItem>();
    return *navigationItem_;
}

TabBarItem& ViewController::tabBarItem()
{
    // Made on first use and seeded with the current title; later title changes reach it through
    // setTitle.
    if (!tabBarItem_) {
        tabBarItem_ = std::make_unique<TabBarItem>();
        tabBarItem_->title = title_;
    }
    return *tabBarItem_;
}

// Containment

void ViewController::attachChild(std::shared_ptr<ViewController> child, size_t index)
{
    if (!child || child.get() == this)
        return;
    // A child has one parent at a time, so it leaves the former parent's list first. The by-value
    // shared pointer keeps it alive in between.
    if (child->parent_ && child->parent_ != this)
        child->parent_->detachChild(child.get());
    // Attaching a child that is already here moves it instead of listing it twice. The index is
    // clamped after the erase: with children A, B, attaching A at 2 leaves B, clamps 2 to 1 and
    // gives B, A.
    std::erase(children_, child);
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::shared_ptr<ViewController> ViewController::detachChild(ViewController* child)
{
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto const& each) { return each.get() == child; });
    if (it == children_.end())
        return nullptr;
    // Taken out before the erase so that the child survives losing its place; the caller receives
    // this ownership.
    auto kept = std::move(*it);
    children_.erase(it);
    // Containers can set a child's parent separately from the list, so it is cleared only while it
    // still points here.
    if (kept->parent_ == this)
        kept->parent_ = nullptr;
    return kept;
}

void ViewController::addChild(std::shared_ptr<ViewController> child)
{
    if (!child || child.get() == this || child->parent_ == this)
        return;
    // willMove runs while the child still has its former parent; attachChild changes the link
    // afterwards.
    child->willMove(this);
    attachChild(std::move(child), children_.size());
}

void ViewController::removeFromParent()
{
    if (!parent_)
        return;
    // The parent may hold the last owning pointer to this controller, so self keeps it alive
    // through the rest of the call and, on screen, until the queued end of the transition. A null
    // result means the parent no longer lists this controller, and nothing more happens.
    auto self = parent_->detachChild(this);
    if (!self)
        return;
    // A child leaving a parent on screen goes off screen with its view.
    if (isOnScreen()) {
        beginAppearanceTransition(false, false);
        nextTurn([self] { self->endAppearanceTransition(); });
    }
    didMove(nullptr);
}

void ViewController::willMove(ViewController*) { }

void ViewController::didMove(ViewController* parent)
{
    // A child whose view joined a parent on screen comes on screen with it.
    if (parent && parent->isOnScreen() && view_ && parent->view_ && view_->isDescendant(*parent->view_)
        && !isOnScreen()) {
        // Requires the child's view to be inside the parent's already, so a caller that adds the
        // view after didMove gets no transition here. The isOnScreen test avoids a second start
        // when the parent's own transition has already reached the child.
        beginAppearanceTransition(true, false);
        nextTurn([self = shared_from_this()] { self->endAppearanceTransition(); });
    }
}

NavigationController* ViewController::navigationController() const
{
    // The search starts at the parent, so a navigation controller does not find itself; show()
    // tests for that case separately.
    for (ViewController* up = parent_; up; up = up->parent_) {
        if (auto* navigation = dynamic_cast<NavigationController*>(up))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* up = parent_; up; up = up->parent_) {
        if (auto* tabs = dynamic_cast<TabBarController*>(up))
            return tabs;
    }
    return nullptr;
}

Window* ViewController::windowOfView() const { return view_ ? view_->window() : nullptr; }

// Presentation

ViewController* ViewController::presentingViewController() const
{
    // Starts with this controller and climbs, so a child inside a presented container reports the
    // container's presenter.
    for (ViewController const* up = this; up; up = up->parent_) {
        if (up->presenting_)
            return up->presenting_;
    }
    return nullptr;
}

ViewController* ViewController::presentedViewController() const
{
    for (ViewController const* up = this; up; up = up->parent_) {
        if (up->presented_)
            return up->presented_.get();
    }
    return nullptr;
}

ViewController* ViewController::presentationContext(ModalPresentationStyle style)
{
    ViewController* context = this;
    // With a tab controller holding a navigation controller holding this one, and the navigation
    // controller defining the context, a current-context style yields the navigation controller
    // and a full-screen style the tab controller. If none defines the context, the loop ends at
    // the root as well.
    if (usesCurrentContext(style)) {
        for (ViewController* up = this; up; up = up->parent_) {
            context = up;
            if (up->definesPresentationContext)
                break;
        }
        return context;
    }
    while (context->parent_)
        context = context->parent_;
    return context;
}

void ViewController::present(std::shared_ptr<ViewController> viewControllerToPresent, bool animated, Completion completion)
{
    auto& presented = viewControllerToPresent;
    if (!presented || presented.get() == this || presented->presenting_ || presented->parent_)
        return;
    ViewController* context = presentationContext(presented->modalPresentationStyle);
    // The platform refuses a second presentation; one being dismissed may be replaced.
    if (context->presented_ && !context->presented_->isBeingDismissed_)
        return;
    // The replaced controller loses its back pointer now. Its queued dismissal still holds it and
    // finishes its callbacks, but will see that it is no longer the one presented here.
    if (context->presented_)
        context->presented_->presenting_ = nullptr;

    // The links and the flag are set before view() below, so a viewDidLoad run by that call can
    // already ask who is presenting it.
    context->presented_ = presented;
    presented->presenting_ = context;
    presented->isBeingPresented_ = true;

    View* shown = presented->view();
    // Without a window the presented view takes the main screen's bounds and is not added
    // anywhere, yet the appearance callbacks still run.
    Window* window = context->windowOfView();
    shown->setFrame(window ? window->bounds() : Window::mainScreenBounds());
    if (window)
        window->addSubview(shown->shared_from_this());

    bool covers = coversPresenter(presented->modalPresentationStyle);
    // The presenter is told first, both here and in the queued half: its viewWillDisappear
    // precedes the other's viewWillAppear, and likewise for the did-callbacks.
    if (covers)
        context->beginAppearanceTransition(false, animated);
    presented->beginAppearanceTransition(true, animated);
    nextTurn([context = context->shared_from_this(), presented, covers, completion = std::move(completion)] {
        presented->isBeingPresented_ = false;
        if (covers)
            context->endAppearanceTransition();
        presented->endAppearanceTransition();
        if (completion)
            completion();
    });
}

void ViewController::dismiss(bool animated, Completion completion)
{
    // As on the platform, the presenter dismisses what it presents: a call made anywhere else
    // is handed to the presenter's own dismiss, which a subclass may extend.
    if (ViewController* target = presentedViewController()) {
        // A second call during a dismissal is dropped along with its completion.
        if (target->isBeingDismissed_ || !target->presenting_)
            return;
        // The found controller may be held by an ancestor, which then gets the call; once the call
        // arrives at the presenter itself, the pointers match and the work starts.
        if (target->presenting_ != this)
            target->presenting_->dismiss(animated, std::move(completion));
        else
            dismissPresented(animated, std::move(completion));
        return;
    }
    // Nothing is presented from here up, so the presented ancestor is sought instead. If A
    // presents B and B's child C calls this, the loop passes C, stops at B and calls A's dismiss,
    // which finds B as its own.
    for (ViewController* up = this; up; up = up->parent_) {
        if (up->presenting_) {
            if (up->isBeingDismissed_)
                return;
            up->presenting_->dismiss(animated, std::move(completion));
            return;
        }
    }
}

void ViewController::dismissPresented(bool animated, Completion completion)
{
    auto presented = presented_;
    if (!presented)
        return;
    // Everything presented above goes with it.
    std::vector<std::shared_ptr<ViewController>> chain;
    // Ordered from the bottom up: if this controller presents B and B presents C, the chain is B,
    // C. It is walked in reverse below, so C disappears before B.
    for (auto link = presented; link; link = link->presented_)
        chain.push_back(link);
    for (auto& each : chain)
        each->isBeingDismissed_ = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->beginAppearanceTransition(false, animated);
    // Just the lowest style matters for this controller; the styles higher in the chain concern
    // presenters that are leaving too.
    bool covers = coversPresenter(presented->modalPresentationStyle);
    if (covers)
        beginAppearanceTransition(true, animated);
    // The chain's shared pointers keep every dismissed controller alive until its viewDidDisappear
    // has run, even though the owning links are cut on the way.
    nextTurn([self = shared_from_this(), presented, chain = std::move(chain), covers, completion = std::move(completion)] {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto& each = *it;
            if (auto* shown = each->viewIfLoaded())
                shown->removeFromSuperview();
            each->isBeingDismissed_ = false;
            each->endAppearanceTransition();
            // The lowest controller's back pointer is left to the test after the loop, because it
            // may have changed since the dismissal began.
            if (each != presented) {
                each->presenting_ = nullptr;
            }
            each->presented_.reset();
        }
        if (presented->presenting_ == self.get())
            presented->presenting_ = nullptr;
        // A new presentation may have taken the slot while this one was ending; it is kept, since
        // the slot is emptied only if it still holds the dismissed controller.
        if (self->presented_ == presented)
            self->presented_.reset();
        if (covers)
            self->endAppearanceTransition();
        if (completion)
            completion();
    });
}

void ViewController::show(std::shared_ptr<ViewController> viewController, std::any const&)
{
    // A navigation controller pushes onto itself; navigationController() looks only at ancestors
    // and would miss it.
    auto* navigation = dynamic_cast<NavigationController*>(this);
    if (!navigation)
        navigation = navigationController();
    if (navigation) {
        navigation->pushViewController(std::move(viewController), /*animated=*/true);
        return;
    }
    present(std::move(viewController), /*animated=*/true);
}

// Segues

bool ViewController::shouldPerformSegue(std::string const&, std::any const&) { return true; }

void ViewController::prepare(StoryboardSegue&, std::any const&) { }

bool ViewController::hasSegue(std::string const& identifier) const
{
    return std::any_of(segues_.begin(), segues_.end(), [&](auto const& each) { return each->identifier == identifier; });
}

std::vector<std::string> ViewController::segueIdentifiers() const
{
    std::vector<std::string> result;
    for (auto const& segue : segues_)
        result.push_back(segue->identifier);
    return result;
}

void ViewController::performSegue(std::string const& identifier, std::any const& sender)
{
    loadViewIfNeeded(); // the scene's segues are declared with its views
    runStoryboardSegue(identifier, sender);
}

void ViewController::performTriggeredSegue(std::string const& identifier, std::any const& sender)
{
    // This question is what sets a triggered segue apart from performSegue, which runs without
    // asking.
    if (!shouldPerformSegue(identifier, sender))
        return;
    runStoryboardSegue(identifier, sender);
}

void ViewController::runStoryboardSegue(std::string const& identifier, std::any const& sender)
{
    // With duplicate identifiers the first one declared wins.
    auto it = std::find_if(segues_.begin(), segues_.end(), [&](auto const& each) { return each->identifier == identifier; });
    if (it == segues_.end())
        return;
    // A copy, because the segue below takes its template by move and the scene's own must remain
    // for the next run.
    SegueTemplate segueTemplate = **it;
    // An empty storyboard name means the destination is in the storyboard that made this
    // controller.
    Storyboard* board = segueTemplate.storyboard.empty() ? storyboard_ : Storyboard::named(segueTemplate.storyboard);
    auto destination = board ? board->instantiateViewController(segueTemplate.destination) : nullptr;
    if (!destination)
        return;
    StoryboardSegue segue(std::move(segueTemplate), *this, std::move(destination));
    // Runs between creating the destination and showing it, which is the chance to pass data on
    // before the segue performs.
    prepare(segue, sender);
    segue.perform();
}

// Appearance

bool ViewController::isOnScreen() const
{
    return appearance_ == AppearanceState::Appeared || appearance_ == AppearanceState::Appearing;
}

std::vector<ViewController*> ViewController::childrenForAppearance() const
{
    std::vector<ViewController*> result;
    if (!view_)
        return result;
    for (auto const& child : children_) {
        // A child counts once its view is loaded and lies inside this view; one held but not
        // displayed, such as a page out of the hierarchy, gets no will-callback.
        if (child->view_ && child->view_->isDescendant(*view_))
            result.push_back(child.get());
    }
    return result;
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated)
{
    appearanceAnimated_ = animated;
    if (isAppearing) {
        // Appearing and Appeared both count as on screen, so a repeat stops here, while a
        // controller in Disappearing passes and turns back to Appearing without a
        // viewDidDisappear.
        if (isOnScreen())
            return;
        loadViewIfNeeded();
        // The state changes before the callback, so code in viewWillAppear already sees the
        // controller as on screen. The view is loaded earlier still, which puts viewDidLoad ahead
        // of viewWillAppear.
        appearance_ = AppearanceState::Appearing;
        viewWillAppear(animated);
        layoutView();
    } else {
        if (!isOnScreen())
            return;
        appearance_ = AppearanceState::Disappearing;
        viewWillDisappear(animated);
    }
    // Whatever comes or goes (a push, a page, a tab, a root, a presentation) changes what a
    // click lands on, animated or not.
    if (Window* window = windowOfView())
        window->noteScreenChange();
    for (auto* child : childrenForAppearance())
        child->beginAppearanceTransition(isAppearing, animated);
}

void ViewController::endAppearanceTransition()
{
    bool animated = appearanceAnimated_;
    // The current state decides which did-callback runs, so if a transition was reversed before
    // its end was queued through, the latest direction wins and the second end call finds a
    // settled state and returns.
    if (appearance_ == AppearanceState::Appearing) {
        appearance_ = AppearanceState::Appeared;
        viewDidAppear(animated);
    } else if (appearance_ == AppearanceState::Disappearing) {
        appearance_ = AppearanceState::Disappeared;
        viewDidDisappear(animated);
    } else {
        return;
    }
    // Children not in a transition of their own ignore this.
    auto children = children_;
    for (auto& child : children)
        child->endAppearanceTransition();
}

}

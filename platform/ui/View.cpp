/*
 * Maintains the view tree and runs the passes over it. Setters change a view, bump a shared
 * revision count and, where layout or content is affected, put the view on a pending list in the
 * registry and schedule a pass. runLayoutPass then empties those lists shallowest view first:
 * layout, the two observers, then drawing. The first responders live in the same registry, and
 * changes of responder update the list before the callbacks run. The registry holds plain
 * pointers, so the destructor has to take a view off all its lists.
 */
#include "platform/ui/View.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/FirstResponderObserver.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/VisibilityObserver.h"

#include <algorithm>
#include <unordered_set>

namespace ui {

// The passes and the first responders are process-wide, as on the platform; everything runs
// on the main thread, so plain containers do. Views remove themselves when destroyed.
namespace {

// None of these pointers own their view. A new list of views here also needs a removeView call in
// ~View, or it would keep dangling pointers.
struct Registry {
    std::vector<View*> needingLayout;
    std::vector<View*> needingDisplay;
    std::vector<View*> firstResponders; // at most one per tree
    std::function<void(View&, bool)> firstResponderObserver;
    std::vector<View*> shownOrHiddenInside; // superviews, for the visibility observer
    std::function<void(View&)> visibilityObserver;
    std::vector<View*> wrappedTextChanged; // labels, for the wrapped text observer
    std::function<void(Label&)> wrappedTextObserver;
    bool hookInstalled = false;
    unsigned long long displayRevision = 0;
    unsigned long long firstResponderTurns = 0;
};

Registry& viewRegistry()
{
    static Registry instance;
    return instance;
}

void removeView(std::vector<View*>& list, View const* view)
{
    list.erase(std::remove(list.begin(), list.end(), view), list.end());
}

// A pass runs after a batch of queue work, so marking a view queues an empty item to make
// sure a batch happens even when the mark came from outside the queue (a test's own code).
void schedulePass()
{
    auto& queue = dispatch::MainQueue::main();
    // The flag is never reset, so the hook is added once per process however many views ask for a
    // pass.
    if (!viewRegistry().hookInstalled) {
        viewRegistry().hookInstalled = true;
        queue.addBatchHook([] { View::runLayoutPass(); });
    }
    queue.async([] { });
}

size_t depthOf(View const* view)
{
    size_t depth = 0;
    for (View* up = view->superview(); up; up = up->superview())
        ++depth;
    return depth;
}

// Takes the shallowest view of `pending` that passes `accept`, or nullptr.
template<class Accept>
View* takeShallowest(std::vector<View*>& pending, Accept accept)
{
    // Depths are worked out anew on each call, because layout code may have moved views since the
    // last one. The strict comparison lets the earliest entry win a tie: with depths 2, 1, 1 the
    // second entry is taken. Entries that `accept` refuses stay in the list for a later pass.
    auto best = pending.end();
    size_t bestDepth = 0;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (!accept(*it))
            continue;
        size_t depth = depthOf(*it);
        if (best == pending.end() || depth < bestDepth) {
            best = it;
            bestDepth = depth;
        }
    }
    if (best == pending.end())
        return nullptr;
    View* view = *best;
    pending.erase(best);
    return view;
}

}

void Layer::addSublayer(std::shared_ptr<GradientLayer> layer) { sublayers.push_back(std::move(layer)); }

void Layer::insertSublayer(std::shared_ptr<GradientLayer> layer, size_t index)
{
    // An index past the end appends: 9 with two sublayers becomes 2.
    index = std::min(index, sublayers.size());
    sublayers.insert(sublayers.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
}

void Layer::removeSublayer(GradientLayer const* layer)
{
    std::erase_if(sublayers, [layer](auto const& sublayer) { return sublayer.get() == layer; });
}

View::View()
    : View(Rect {})
{
}

View::View(Rect frame)
    : frame_(frame)
{
    // A new view is laid out and drawn once, as the platform does when it first shows it.
    setNeedsLayout();
    setNeedsDisplay();
}

View::View(Coder const& coder)
    : View(Rect {})
{
    name = coder.name;
}

View::~View()
{
    // Moved out first, so a handler that adds or removes handlers does not alter the list being
    // walked. Subclass members are already destroyed by the time these run.
    auto handlers = std::move(deinitHandlers_);
    for (auto& [token, handler] : handlers)
        handler();
    auto& list = viewRegistry();
    removeView(list.needingLayout, this);
    removeView(list.needingDisplay, this);
    removeView(list.firstResponders, this);
    removeView(list.shownOrHiddenInside, this);
    removeView(list.wrappedTextChanged, this);
    // A subview that someone else still holds outlives this view, so its back pointer must be
    // cleared.
    for (auto& subview : subviews_)
        subview->superview_ = nullptr;
}

void View::setFrame(Rect frame)
{
    if (frame == frame_)
        return;
    noteDisplayChange();
    // Compared before frame_ is overwritten. A view that only moves needs no new layout.
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    if (resized)
        boundsSizeDidChange();
}

void View::setBounds(Rect bounds)
{
    if (bounds.origin != boundsOrigin_)
        noteDisplayChange();
    boundsOrigin_ = bounds.origin;
    if (bounds.size == frame_.size)
        return;
    // The view resizes around its centre. A frame of 100 by 50 at (10, 10) has its centre at (60,
    // 35), so bounds of 60 by 30 give a frame at (30, 20).
    Point keptCenter = center();
    frame_ = { keptCenter.x - bounds.size.width / 2, keptCenter.y - bounds.size.height / 2, bounds.size.width,
        bounds.size.height };
    boundsSizeDidChange();
}

void View::setBoundsOrigin(Point origin)
{
    if (origin != boundsOrigin_)
        noteDisplayChange();
    boundsOrigin_ = origin;
}

void View::setCenter(Point center)
{
    noteDisplayChange();
    frame_.origin = { center.x - frame_.size.width / 2, center.y - frame_.size.height / 2 };
}

void View::boundsSizeDidChange()
{
    setNeedsLayout();
    // The superview may place its other subviews by this one's size.
    if (superview_)
        superview_->setNeedsLayout();
}

void View::setHidden(bool hidden)
{
    if (hidden == isHidden_)
        return;
    isHidden_ = hidden;
    noteDisplayChange();
    if (!superview_)
        return;
    // Stack views lay out again when an arranged view shows or hides.
    superview_->setNeedsLayout();
    // The superview is queued once however many of its subviews change, and only while an observer
    // is set. The observer hears of it in the next pass, after layout.
    auto& inside = viewRegistry().shownOrHiddenInside;
    if (viewRegistry().visibilityObserver && std::find(inside.begin(), inside.end(), superview_) == inside.end())
        inside.push_back(superview_);
}

void View::setAlpha(double alpha)
{
    // Clamped before the comparison, so setting 1.5 on an opaque view counts as no change.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    noteDisplayChange();
}

void View::setBackgroundColor(std::optional<Color> color)
{
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    setNeedsDisplay();
}

Color View::tintColor() const
{
    for (View const* view = this; view; view = view->superview_) {
        if (view->tintColor_)
            return *view->tintColor_;
    }
    return Color::rgb255(0, 122, 255);
}

void View::setTintColor(std::optional<Color> color)
{
    tintColor_ = color;
    noteDisplayChange();
}

// Hierarchy

void View::addSubview(std::shared_ptr<View> view) { insertSubview(std::move(view), subviews_.size()); }

void View::insertSubview(std::shared_ptr<View> view, size_t index)
{
    if (!view || view.get() == this)
        return;
    // A move within the same parent runs no hooks and asks for no layout. `index` counts positions
    // before the view is taken out, so it drops by one when the view stood in front of it: in A,
    // B, C, inserting A at 2 gives B, A, C.
    if (view->superview_ == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        size_t current = static_cast<size_t>(it - subviews_.begin());
        subviews_.erase(it);
        if (index > current)
            --index;
        index = std::min(index, subviews_.size());
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), std::move(view));
        noteDisplayChange();
        return;
    }
    // The old parent's removal hooks run here, and a first responder inside the view resigns. The
    // index is clamped afterwards, as those hooks may have changed this list.
    if (view->superview_)
        view->removeFromSuperview();
    index = std::min(index, subviews_.size());
    View* child = view.get();
    child->superview_ = this;
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), std::move(view));
    child->setNeedsLayout();
    setNeedsLayout();
    // The hooks come last, when the back pointer and the list already agree.
    didAddSubview(child);
    child->didMoveToSuperview();
}

// Returns views.size() when the view is not found. The insert methods then put the new view on
// top, and the front and back moves do nothing.
static size_t indexOf(std::vector<std::shared_ptr<View>> const& views, View const* view)
{
    auto it = std::find_if(views.begin(), views.end(), [view](auto const& each) { return each.get() == view; });
    return static_cast<size_t>(it - views.begin());
}

void View::insertSubviewBelow(std::shared_ptr<View> view, View const* sibling)
{
    insertSubview(std::move(view), indexOf(subviews_, sibling));
}

void View::insertSubviewAbove(std::shared_ptr<View> view, View const* sibling)
{
    size_t index = indexOf(subviews_, sibling);
    // insertSubview corrects the index when the view is already here: in A, B, C, putting A above
    // B asks for 2 and ends as B, A, C.
    insertSubview(std::move(view), index < subviews_.size() ? index + 1 : index);
}

void View::removeFromSuperview()
{
    if (!superview_)
        return;
    // Done before detaching, so that the end-editing callbacks still find the view in its tree.
    resignFirstResponderInside(/*force=*/true);
    // Keep ourselves alive until the hooks ran: the superview may hold the last reference.
    auto self = shared_from_this();
    detachFromSuperview();
    didMoveToSuperview();
}

void View::detachFromSuperview()
{
    View* parent = superview_;
    // The hook runs while the view is still in the list. The position is looked up only after it,
    // because the hook may change the subviews.
    parent->willRemoveSubview(this);
    auto it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
        [this](auto const& each) { return each.get() == this; });
    // Erasing may drop the parent's owning pointer, so the caller must hold the view until this
    // returns.
    superview_ = nullptr;
    if (it != parent->subviews_.end())
        parent->subviews_.erase(it);
    parent->setNeedsLayout();
}

void View::bringSubviewToFront(View const* view)
{
    size_t index = indexOf(subviews_, view);
    if (index >= subviews_.size())
        return;
    // This copy keeps the view alive between the erase and the push. The last subview is the
    // topmost, so bringing A forward in A, B, C gives B, C, A.
    auto moved = subviews_[index];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    subviews_.push_back(std::move(moved));
    noteDisplayChange();
}

void View::sendSubviewToBack(View const* view)
{
    size_t index = indexOf(subviews_, view);
    if (index >= subviews_.size())
        return;
    auto moved = subviews_[index];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    subviews_.insert(subviews_.begin(), std::move(moved));
    noteDisplayChange();
}

View* View::viewWithTag(int wanted)
{
    if (tag == wanted)
        return this;
    for (auto& subview : subviews_) {
        if (View* found = subview->viewWithTag(wanted))
            return found;
    }
    return nullptr;
}

bool View::isDescendant(View const& view) const
{
    for (View const* up = this; up; up = up->superview_) {
        if (up == &view)
            return true;
    }
    return false;
}

View* View::rootView()
{
    View* root = this;
    while (root->superview_)
        root = root->superview_;
    return root;
}

Window* View::window() const
{
    View const* root = this;
    while (root->superview_)
        root = root->superview_;
    return root->asWindow();
}

size_t View::depth() const { return depthOf(this); }

// Layout and drawing

// Every call queues a kick, marked or not: a test may have dropped the earlier kick with the
// queue's pending work, and an empty item costs next to nothing.
unsigned long long View::displayRevision() { return viewRegistry().displayRevision; }

void View::noteDisplayChange() { ++viewRegistry().displayRevision; }

void View::setNeedsLayout()
{
    noteDisplayChange();
    // The flag mirrors membership of the pending list, which keeps a view from being listed twice.
    // The passes clear it as they take the view off.
    if (!needsLayout_) {
        needsLayout_ = true;
        viewRegistry().needingLayout.push_back(this);
    }
    schedulePass();
}

void View::setNeedsDisplay()
{
    noteDisplayChange();
    if (!needsDisplay_) {
        needsDisplay_ = true;
        viewRegistry().needingDisplay.push_back(this);
    }
    schedulePass();
}

void View::layoutIfNeeded()
{
    auto& pending = viewRegistry().needingLayout;
    std::unordered_set<View*> done;
    // Pending ancestors and siblings are left for the normal pass. A view that marks itself again
    // during its own layout also waits, which keeps this loop from running forever.
    while (View* view = takeShallowest(pending, [&](View* each) { return !done.contains(each) && each->isDescendant(*this); })) {
        done.insert(view);
        view->needsLayout_ = false;
        view->layoutSubviews();
    }
}

void View::runLayoutPass()
{
    // A view marked again while the pass runs (by itself or a parent) waits for the next pass,
    // so each view is laid out at most once per pass and a pass always ends.
    auto& list = viewRegistry();
    std::unordered_set<View*> done;
    // Parents go first, so children they resize are laid out in the same pass. Such a resize marks
    // the parent again through boundsSizeDidChange, and it waits for the next pass; if it then
    // sets equal frames, setFrame returns early and the marking stops.
    while (View* view = takeShallowest(list.needingLayout, [&](View* each) { return !done.contains(each); })) {
        done.insert(view);
        // Cleared before the call, so that a mark made inside layoutSubviews is recorded instead
        // of lost.
        view->needsLayout_ = false;
        view->layoutSubviews();
    }
    done.clear();
    // A view destroyed meanwhile has left the list; one shown or hidden by the observer waits.
    while (View* view = takeShallowest(list.shownOrHiddenInside, [&](View* each) { return !done.contains(each); })) {
        done.insert(view);
        // Copied, so an observer that replaces itself does not destroy the function that is
        // running.
        if (auto observer = list.visibilityObserver)
            observer(*view);
    }
    done.clear();
    while (View* view = takeShallowest(list.wrappedTextChanged, [&](View* each) { return !done.contains(each); })) {
        done.insert(view);
        // The cast holds because only wrappedTextChanged, which takes a Label, adds to this list.
        if (auto observer = list.wrappedTextObserver)
            observer(static_cast<Label&>(*view));
    }
    done.clear();
    // Drawing comes last, so draw receives the bounds as this pass's layout left them.
    while (View* view = takeShallowest(list.needingDisplay, [&](View* each) { return !done.contains(each); })) {
        done.insert(view);
        view->needsDisplay_ = false;
        view->draw(view->bounds());
    }
}

void View::layoutSubviews() { }

void View::draw(Rect) { }

void View::awakeFromNib() { }

// Sizing

Size View::intrinsicContentSize() const { return { noIntrinsicMetric, noIntrinsicMetric }; }

Size View::sizeThatFits(Size) const { return frame_.size; }

void View::sizeToFit()
{
    Size size = sizeThatFits(frame_.size);
    setFrame({ frame_.origin, size });
}

// Constraints and gestures

void View::addConstraint(std::shared_ptr<LayoutConstraint> constraint)
{
    if (!constraint)
        return;
    constraints_.push_back(std::move(constraint));
    setNeedsLayout();
}

void View::addConstraints(std::vector<std::shared_ptr<LayoutConstraint>> constraints)
{
    for (auto& constraint : constraints)
        addConstraint(std::move(constraint));
}

void View::removeConstraint(LayoutConstraint const* constraint)
{
    std::erase_if(constraints_, [constraint](auto const& each) { return each.get() == constraint; });
    setNeedsLayout();
}

LayoutConstraint* View::constraintWithIdentifier(std::string const& identifier) const
{
    for (auto const& constraint : constraints_) {
        if (constraint->identifier == identifier)
            return constraint.get();
    }
    for (auto const& subview : subviews_) {
        if (auto* found = subview->constraintWithIdentifier(identifier))
            return found;
    }
    return nullptr;
}

void View::addGestureRecognizer(std::shared_ptr<TapGestureRecognizer> recognizer)
{
    if (!recognizer)
        return;
    // A recogniser belongs to one view at a time. It leaves the old view before view_ is set,
    // because the removal clears that pointer.
    if (recognizer->view_ && recognizer->view_ != this)
        recognizer->view_->removeGestureRecognizer(recognizer.get());
    recognizer->view_ = this;
    if (std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) == gestureRecognizers_.end())
        gestureRecognizers_.push_back(std::move(recognizer));
    noteDisplayChange();
}

void View::removeGestureRecognizer(TapGestureRecognizer const* recognizer)
{
    // Only a recogniser found here loses its back pointer; one attached to another view is
    // untouched.
    std::erase_if(gestureRecognizers_, [recognizer](auto const& each) {
        if (each.get() != recognizer)
            return false;
        each->view_ = nullptr;
        return true;
    });
    noteDisplayChange();
}

// Touches

bool View::canReceiveTouches() const
{
    for (View const* view = this; view; view = view->superview_) {
        // Alpha is tested view by view and not multiplied along the chain: 0.05 inside 0.1 still
        // passes, while 0.01 does not.
        if (view->isHidden_ || view->alpha_ <= 0.01 || !view->isUserInteractionEnabled_)
            return false;
    }
    return true;
}

Point View::convert(Point point, View const* view) const
{
    // Up to the root, then down to the target.
    for (View const* up = this; up->superview_; up = up->superview_) {
        // The bounds origin is the scroll offset. Point (5, 5) in a view at (10, 20) becomes (15,
        // 25) in its scroll view; if that sits at (0, 100) and is scrolled by 50, the result is
        // (15, 75). The root's own frame is not added.
        point.x += up->frame_.origin.x - up->boundsOrigin_.x;
        point.y += up->frame_.origin.y - up->boundsOrigin_.y;
    }
    if (!view)
        return point;
    // Both views must share a root, as the difference is taken in root coordinates. For the scroll
    // view above the origin is (0, 50), which leads back to (15, 25).
    Point origin = view->convert(Point {}, nullptr);
    return { point.x - origin.x, point.y - origin.y };
}

View* View::touchTarget()
{
    View* target = this;
    for (View* view = this; view; view = view->superview_) {
        if (view->isHidden_ || view->alpha_ <= 0.01)
            return nullptr;
        // The walk goes on to the root, so a higher ancestor with interaction off overrides a
        // lower one. A label in a cell lands on the cell, but if the table around it is off, on
        // the table's superview. At the root the target becomes null.
        if (!view->isUserInteractionEnabled_)
            target = view->superview_;
    }
    // canReceiveTouches is virtual, so a subclass such as a disabled control can still turn the
    // touch down.
    return target && target->canReceiveTouches() ? target : nullptr;
}

bool View::handleTap(int taps, std::optional<Point> location)
{
    Point at = location.value_or(Point { bounds().midX(), bounds().minY() + bounds().height() / 2 });
    // Kept in root coordinates, because the recogniser that fires may sit on any ancestor.
    at = convert(at, nullptr);
    for (View* view = this; view; view = view->superview_) {
        // Copied: an action may remove recognisers or the view itself.
        auto recognizers = view->gestureRecognizers_;
        for (auto& recognizer : recognizers) {
            if (recognizer->numberOfTapsRequired != taps)
                continue;
            // Set before firing, so the action can read where the tap was. A recogniser that does
            // not fire lets the search go on.
            recognizer->location_ = at;
            if (recognizer->fire())
                return true;
        }
        // At each level the recognisers come before this hook, and both come before the
        // superview's.
        if (view->handleTapInside(*this))
            return true;
    }
    return false;
}

int View::addDeinitHandler(std::function<void()> handler)
{
    // Tokens count up and are not reused within a view, so removing one twice does no harm.
    int token = nextDeinitToken_++;
    deinitHandlers_.emplace_back(token, std::move(handler));
    return token;
}

void View::removeDeinitHandler(int token)
{
    std::erase_if(deinitHandlers_, [token](auto const& entry) { return entry.first == token; });
}

// First responder

View* View::currentFirstResponder()
{
    View* root = rootView();
    for (View* responder : viewRegistry().firstResponders) {
        // The list covers all trees; sharing this view's root picks out the right entry.
        if (responder->isDescendant(*root))
            return responder;
    }
    return nullptr;
}

bool View::isFirstResponder() const
{
    auto const& list = viewRegistry().firstResponders;
    return std::find(list.begin(), list.end(), this) != list.end();
}

namespace {

// Tells the process-wide observer, unless the view went away in its own editing events.
void tellFirstResponderObserver(std::weak_ptr<View> const& weak, bool isFirst)
{
    // A view that no shared pointer owns cannot be locked, so it is not reported either.
    auto view = weak.lock();
    auto observer = viewRegistry().firstResponderObserver;
    if (view && observer)
        observer(*view, isFirst);
}

}

void setFirstResponderObserver(std::function<void(View&, bool)> observer)
{
    viewRegistry().firstResponderObserver = std::move(observer);
}

unsigned long long firstResponderTurns()
{
    return viewRegistry().firstResponderTurns;
}

void setWrappedTextObserver(std::function<void(Label&)> observer)
{
    auto& list = viewRegistry();
    list.wrappedTextObserver = std::move(observer);
    // Labels still queued are dropped, so an observer set later does not hear of old changes.
    if (!list.wrappedTextObserver)
        list.wrappedTextChanged.clear();
}

void wrappedTextChanged(Label& label)
{
    auto& list = viewRegistry();
    // Without an observer nothing is queued, and a label that changes several times before the
    // pass is reported once.
    if (!list.wrappedTextObserver || std::find(list.wrappedTextChanged.begin(), list.wrappedTextChanged.end(), &label) != list.wrappedTextChanged.end())
        return;
    list.wrappedTextChanged.push_back(&label);
    schedulePass();
}

void setVisibilityObserver(std::function<void(View&)> observer)
{
    auto& list = viewRegistry();
    list.visibilityObserver = std::move(observer);
    if (!list.visibilityObserver)
        list.shownOrHiddenInside.clear();
}

bool View::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    // This view is asked before the current responder, and a refusal from either leaves the
    // current one in place. Between two text views the delegates hear should begin (new), should
    // end (old), did end (old), did begin (new).
    if (!shouldBecomeFirstResponder())
        return false;
    if (View* current = currentFirstResponder()) {
        if (!current->canResignFirstResponder())
            return false;
        // Off the list before its callback, so that isFirstResponder is already false there. The
        // weak pointer is taken first because the callback may destroy the view.
        removeView(viewRegistry().firstResponders, current);
        auto left = current->weak_from_this();
        current->didResignFirstResponder();
        tellFirstResponderObserver(left, false);
    }
    viewRegistry().firstResponders.push_back(this);
    // Counts views taking over; asking again while already first responder returns earlier and
    // does not count.
    ++viewRegistry().firstResponderTurns;
    noteDisplayChange();
    auto self = weak_from_this();
    didBecomeFirstResponder();
    tellFirstResponderObserver(self, true);
    return true;
}

bool View::resignFirstResponder()
{
    // Having nothing to resign counts as success.
    if (!isFirstResponder())
        return true;
    if (!canResignFirstResponder())
        return false;
    removeView(viewRegistry().firstResponders, this);
    noteDisplayChange();
    auto self = weak_from_this();
    didResignFirstResponder();
    tellFirstResponderObserver(self, false);
    return true;
}

void View::resignFirstResponderInside(bool force)
{
    // Copied, because the loop removes entries from the registry's list.
    auto responders = viewRegistry().firstResponders;
    for (View* responder : responders) {
        if (!responder->isDescendant(*this))
            continue;
        // Force skips the question only; didResignFirstResponder and the observer still run.
        if (!force && !responder->canResignFirstResponder())
            continue;
        removeView(viewRegistry().firstResponders, responder);
        noteDisplayChange();
        auto left = responder->weak_from_this();
        responder->didResignFirstResponder();
        tellFirstResponderObserver(left, false);
    }
}

bool View::endEditing(bool force)
{
    resignFirstResponderInside(force);
    // Read from the list after the callbacks, so the answer is false when a responder refused or
    // when a callback made another view inside this one first responder.
    auto const& list = viewRegistry().firstResponders;
    return std::none_of(list.begin(), list.end(), [this](View* each) { return each->isDescendant(*this); });
}

}

// View.h - the base of every view: geometry, look, hierarchy, layout and drawing passes.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Redraw,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

/// The arguments of construction from a scene (a storyboard scene or a view kept in a nib
/// table): the outlet name the scene gives the view.
struct Coder {
    std::string name;
};

/// The options of a view animation; the curve changes nothing here, it is kept as asked for.
enum class ViewAnimationOptions {
    None,
    CurveEaseInOut,
    CurveEaseIn,
    CurveEaseOut,
    CurveLinear,
};

/// A view animation as it was asked for (nothing moves gradually here).
struct ViewAnimationRecord {
    double duration = 0;
    double delay = 0;
    ViewAnimationOptions options = ViewAnimationOptions::None;
};

/// A gradient sublayer, kept as a record of what it would draw.
struct GradientLayer {
    std::vector<Color> colors;
    std::vector<double> locations;
    Point startPoint { 0.5, 0 }; // the platform's defaults: top centre to bottom centre
    Point endPoint { 0.5, 1 };
    Rect frame;
};

/// The view's backing layer: corners, border, shadow and gradient sublayers, with the
/// platform's defaults. `masksToBounds` is the view's `clipsToBounds`.
struct Layer {
    double cornerRadius = 0;
    double borderWidth = 0;
    Color borderColor = Color::black();
    std::optional<Color> shadowColor = Color::black();
    float shadowOpacity = 0;
    Size shadowOffset { 0, -3 };
    double shadowRadius = 3;
    bool masksToBounds = false;
    std::vector<std::shared_ptr<GradientLayer>> sublayers;

    void addSublayer(std::shared_ptr<GradientLayer> layer);
    /// Inserts at `index` (clamped to the end); 0 puts it behind the others.
    void insertSublayer(std::shared_ptr<GradientLayer> layer, size_t index);
    void removeSublayer(GradientLayer const* layer);
};

/// Stands in for the platform view. Nothing is drawn: a view holds every property screens set
/// and read, owns its subviews, and takes part in the layout and drawing passes that the main
/// queue runs after each batch of work (parents before children, each view once per pass).
///
/// Views are owned by `std::shared_ptr`; the superview is a plain back pointer. A view may live
/// outside any window (tests build bare trees); then its root ancestor stands in for the window
/// where one is needed (the first responder is tracked per root).
class View : public std::enable_shared_from_this<View> {
public:
    View();
    explicit View(Rect frame);
    /// Construction from a scene. The builder connects outlets and then calls awakeFromNib().
    explicit View(Coder const& coder);
    virtual ~View();
    View(View const&) = delete;
    View& operator=(View const&) = delete;

    /// Builds a view as a scene does: the coder constructor, then awakeFromNib().
    template<class T>
    static std::shared_ptr<T> fromScene(std::string name = {})
    {
        auto view = std::make_shared<T>(Coder { name });
        view->awakeFromNib();
        return view;
    }

    /// This view as `T` (a subclass or one of its protocols), for handing itself out as a
    /// delegate; null when it is not a `T` or no shared pointer owns it.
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

    // Geometry
    Rect frame() const { return frame_; }
    void setFrame(Rect frame);
    /// Origin (0, 0) unless scrolled; size equals the frame's.
    Rect bounds() const { return { boundsOrigin_, frame_.size }; }
    void setBounds(Rect bounds);
    Point center() const { return { frame_.midX(), frame_.midY() }; }
    void setCenter(Point center);

    // Look
    bool isHidden() const { return isHidden_; }
    void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled)
    {
        isUserInteractionEnabled_ = enabled;
        noteDisplayChange();
    }
    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    /// The own tint colour, else the superview's, else the system blue.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);
    bool clipsToBounds() const { return layer_.masksToBounds; }
    void setClipsToBounds(bool clips)
    {
        layer_.masksToBounds = clips;
        noteDisplayChange();
    }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode)
    {
        contentMode_ = mode;
        noteDisplayChange();
    }
    Layer& layer() { return layer_; }
    Layer const& layer() const { return layer_; }

    int tag = 0;
    std::string accessibilityIdentifier;
    /// The outlet name a scene gave the view; the test driver finds views by it.
    std::string name;
    bool translatesAutoresizingMaskIntoConstraints = true;

    // Hierarchy
    View* superview() const { return superview_; }
    std::vector<std::shared_ptr<View>> const& subviews() const { return subviews_; }
    /// Appends on top. A view already here moves to the top; one in another view leaves it first.
    void addSubview(std::shared_ptr<View> view);
    /// Inserts at `index` (clamped to the end), with the same moves as addSubview.
    void insertSubview(std::shared_ptr<View> view, size_t index);
    void insertSubviewBelow(std::shared_ptr<View> view, View const* sibling);
    void insertSubviewAbove(std::shared_ptr<View> view, View const* sibling);
    /// Detaches the view; it is destroyed unless someone else holds it. A first responder
    /// inside it resigns.
    void removeFromSuperview();
    void bringSubviewToFront(View const* view);
    void sendSubviewToBack(View const* view);
    /// This view or the first descendant (depth first, in subview order) with the tag.
    View* viewWithTag(int tag);
    /// True for the view itself and for every view inside it.
    bool isDescendant(View const& view) const;
    /// The window at the root of the tree, if the root is one.
    Window* window() const;
    /// The window this view is, if it is one (Window overrides it to return itself).
    virtual Window* asWindow() const { return nullptr; }
    bool isWindow() const { return asWindow() != nullptr; }
    /// The topmost ancestor (the view itself when it has no superview).
    View* rootView();
    /// Whether a controller holds this view as its root view (the one its loadView made or
    /// that it was given): where one screen's views end.
    bool isRootOfController() const { return isRootOfController_; }

    // Layout and drawing
    /// Asks for layoutSubviews() in the next pass.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    /// Runs the pending layout of this view and of every view inside it now.
    void layoutIfNeeded();
    /// Lays out subviews; the base does nothing.
    virtual void layoutSubviews();
    /// Asks for draw(bounds) in the next pass.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    virtual void draw(Rect rect);
    /// Called once a scene has built the view and connected its outlets.
    virtual void awakeFromNib();
    /// Runs one layout pass, then one drawing pass, over every view that asked. The main queue
    /// calls it after each batch of work.
    static void runLayoutPass();

    /// Counts changes to what views show, across every tree: the setters of geometry, look,
    /// hierarchy, touches and first responder bump it, and so do setNeedsLayout and
    /// setNeedsDisplay, which every content setter of the toolkit calls. A reader of the whole
    /// window (the presenter) skips a batch of work that left it where it was.
    static unsigned long long displayRevision();
    /// Bumps the count, for a change of what is shown that no setter above saw.
    static void noteDisplayChange();

    /// The platform's view animation (`animate(withDuration:delay:options:animations:completion:)`):
    /// `changes` apply at once, the animation is recorded on the key window, and
    /// `completion(true)` runs once `delay` and `duration` have passed on the main queue's clock.
    static void animate(double duration, double delay, ViewAnimationOptions options, std::function<void()> changes,
        std::function<void(bool)> completion = {});

    // Sizing
    /// The natural size; -1 in a dimension that has none (the platform's "no intrinsic metric").
    virtual Size intrinsicContentSize() const;
    /// The size the view would like within `size`; the base keeps its current size.
    virtual Size sizeThatFits(Size size) const;
    /// Resizes the frame to sizeThatFits(its current size), keeping the origin.
    void sizeToFit();
    static constexpr double noIntrinsicMetric = -1;

    // Constraints and gestures
    std::vector<std::shared_ptr<LayoutConstraint>> const& constraints() const { return constraints_; }
    void addConstraint(std::shared_ptr<LayoutConstraint> constraint);
    void addConstraints(std::vector<std::shared_ptr<LayoutConstraint>> constraints);
    void removeConstraint(LayoutConstraint const* constraint);
    /// The constraint with this identifier, in this view or in any view inside it.
    LayoutConstraint* constraintWithIdentifier(std::string const& identifier) const;
    std::vector<std::shared_ptr<TapGestureRecognizer>> const& gestureRecognizers() const { return gestureRecognizers_; }
    void addGestureRecognizer(std::shared_ptr<TapGestureRecognizer> recognizer);
    void removeGestureRecognizer(TapGestureRecognizer const* recognizer);

    // Touches
    /// Whether a finger could reach this view: neither it nor an ancestor is hidden or
    /// (nearly) transparent or has user interaction off; controls must also be enabled.
    /// Being covered by a presented screen is the test driver's check, not this one.
    virtual bool canReceiveTouches() const;
    /// Where a finger on this view lands, as the platform's hit test finds it: the view itself,
    /// or, when it or an ancestor has user interaction off (labels, image views), the nearest
    /// ancestor above those. Nothing when the view is hidden or transparent, when no ancestor
    /// takes touches, or when the view hit is a disabled control (it swallows the touch).
    View* touchTarget();
    /// What a person's tap does to this view, after the caller checked canReceiveTouches():
    /// the base fires the nearest tap recogniser (here or on an ancestor) that wants `taps`
    /// taps. Controls override it (a button sends touch-up-inside, a field starts editing).
    /// `location` is in this view's coordinates (its centre when not given); recognisers
    /// report it through location(in:). Returns whether anything reacted.
    virtual bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt);
    /// Converts a point of this view to the coordinates of `view` (the root's when nullptr).
    Point convert(Point point, View const* view) const;

    // Reactive extensions (Reactive.h): view->rx().isHidden() and so on.
    Reactive<View> rx();
    /// Runs `handler` when the view is destroyed (reactive streams of the view end there);
    /// returns a token for removeDeinitHandler.
    int addDeinitHandler(std::function<void()> handler);
    void removeDeinitHandler(int token);

    // First responder: one per window (per root view outside windows).
    virtual bool canBecomeFirstResponder() const { return false; }
    /// Whether the responder may leave now; fields ask their delegate.
    virtual bool canResignFirstResponder() { return true; }
    /// Takes the first responder of this view's window from whoever has it (who must agree to
    /// resign). Fires the old responder's end-editing events before this one's begin-editing.
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;
    /// The first responder in the tree this view belongs to, if any.
    View* currentFirstResponder();
    /// Resigns the first responder inside this view; with `force` it resigns even if it objects.
    bool endEditing(bool force);

protected:
    /// Whether the editing may start (a field asks its delegate); called by becomeFirstResponder.
    virtual bool shouldBecomeFirstResponder() { return canBecomeFirstResponder(); }
    /// Hooks for subclasses; fields fire their editing events here.
    virtual void didBecomeFirstResponder() { }
    virtual void didResignFirstResponder() { }
    virtual void didAddSubview(View*) { }
    virtual void willRemoveSubview(View*) { }
    virtual void didMoveToSuperview() { }
    /// Called on each ancestor of a tapped view that no tap recogniser claimed, nearest first;
    /// return true to take the tap (a cell selects its row).
    virtual bool handleTapInside(View& /*origin*/) { return false; }
    /// Called when the frame's size changed; the base asks for layout.
    virtual void boundsSizeDidChange();
    /// Lets scroll views move their bounds origin.
    void setBoundsOrigin(Point origin);

private:
    friend class ViewController; // marks its root view
    void detachFromSuperview();
    void resignFirstResponderInside(bool force);
    size_t depth() const;

    Rect frame_;
    Point boundsOrigin_;
    bool isHidden_ = false;
    bool isRootOfController_ = false;
    double alpha_ = 1;
    bool isUserInteractionEnabled_ = true;
    std::optional<Color> backgroundColor_;
    std::optional<Color> tintColor_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    Layer layer_;
    View* superview_ = nullptr; // back reference: never owning
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<TapGestureRecognizer>> gestureRecognizers_;
    bool needsLayout_ = false;
    bool needsDisplay_ = false;
    std::vector<std::pair<int, std::function<void()>>> deinitHandlers_;
    int nextDeinitToken_ = 1;
};

}

/*
 * Reads a window's direct subviews into layers, bottom to top, and answers whether a view is seen,
 * can be touched or keeps its keyboard. The constructor settles each layer once from the top down;
 * the queries find the layer a view belongs to and check the views around it as they stand at the
 * call. The layers are a snapshot holding raw pointers, so a new one is needed after the window's
 * subviews change.
 */
#include "platform/ui/WindowLayers.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

bool WindowLayers::isUnseen(View const& view) { return view.isHidden() || view.alpha() <= 0.01; }

bool WindowLayers::coversWhatIsBelow(ViewController const& controller)
{
    return controller.modalPresentationStyle == ModalPresentationStyle::FullScreen
        || controller.modalPresentationStyle == ModalPresentationStyle::CurrentContext;
}

WindowLayers::WindowLayers(Window const& window)
    : window_(window)
{
    std::vector<ViewController*> controllers;
    for (ViewController* link = window.rootViewController(); link; link = link->presentedViewController()) {
        if (std::find(controllers.begin(), controllers.end(), link) != controllers.end())
            break;
        controllers.push_back(link);
    }
    for (auto const& subview : window.subviews()) {
        auto it = std::find_if(controllers.begin(), controllers.end(),
            [&](ViewController* each) { return each->viewIfLoaded() == subview.get(); });
        layers_.push_back({ subview.get(), it == controllers.end() ? nullptr : *it, false, false });
    }
    // From the top down: a full-screen presentation hides what lies below; a presented screen
    // or a shade takes the touches of everything below.
    bool hidden = isUnseen(window);
    bool blocked = false;
    // With a root, a full-screen presentation and a small toast on top, all visible, the toast and
    // the presentation are shown and reachable while the root is neither. Under a presentation
    // that does not cover what is below, the root stays shown but unreachable.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        bool unseen = isUnseen(*layer->view);
        layer->shown = !hidden && !unseen;
        layer->reachable = layer->shown && !blocked;
        // An unseen layer neither hides nor blocks what is below it.
        if (unseen)
            continue;
        if (layer->controller) {
            blocked = true;
            hidden = hidden || coversWhatIsBelow(*layer->controller);
        } else if (isShade(*layer->view)) {
            blocked = true;
        }
    }
}

WindowLayers::Layer const* WindowLayers::layerOf(View const* view) const
{
    // Climbs to the direct subview of the window; the window itself or a view outside it runs out
    // of parents and gives null.
    View const* top = view;
    while (top && top->superview() != &window_)
        top = top->superview();
    if (!top)
        return nullptr;
    auto it = std::find_if(layers_.begin(), layers_.end(), [top](Layer const& layer) { return layer.view == top; });
    return it == layers_.end() ? nullptr : &*it;
}

bool WindowLayers::isShown(View const* view) const
{
    if (!view || view == &window_ || view->window() != &window_)
        return false;
    for (View const* up = view; up && up != &window_; up = up->superview()) {
        if (isUnseen(*up))
            return false;
    }
    auto const* layer = layerOf(view);
    return layer && layer->shown;
}

bool WindowLayers::isReachable(View const* view) const
{
    if (!isShown(view) || !view->canReceiveTouches())
        return false;
    auto const* layer = layerOf(view);
    return layer && layer->reachable && !isUnderShadeInLayer(view);
}

bool WindowLayers::showsKeyboardOf(View const* responder) const
{
    auto const* layer = layerOf(responder);
    if (!layer)
        return false;
    // Only a visible controller's view higher up takes the keyboard away; overlays do not, even
    // when they are shades.
    for (auto const* above = layer + 1; above != layers_.data() + layers_.size(); ++above) {
        if (above->controller && !isUnseen(*above->view))
            return false;
    }
    return true;
}

bool WindowLayers::isShade(View const& view) const
{
    if (isUnseen(view) || !view.canReceiveTouches())
        return false;
    // On a 375 by 812 window with its bounds at the origin, a view of that size at (0, 0) is a
    // shade, while one starting at y 44 leaves a strip free and is not.
    Point origin = view.convert(view.bounds().origin, nullptr);
    Rect screen = window_.bounds();
    Size size = view.frame().size;
    return origin.x <= screen.minX() && origin.y <= screen.minY() && origin.x + size.width >= screen.maxX()
        && origin.y + size.height >= screen.maxY();
}

size_t WindowLayers::firstUnshadedSubview(View const& parent) const
{
    // Gives the index of the topmost shade: 2 when it is the third of four, so siblings 0 and 1
    // lie under it. With no shade it gives 0, and no index is below that.
    auto const& subviews = parent.subviews();
    for (size_t index = subviews.size(); index > 0; --index) {
        if (isShade(*subviews[index - 1]))
            return index - 1;
    }
    return 0;
}

bool WindowLayers::isUnderShadeInLayer(View const* view) const
{
    // The layers above were weighed when the window was read; here, the siblings above the
    // view and above each of its ancestors, up to its layer.
    for (View const* child = view; child && child->superview() && child->superview() != &window_; child = child->superview()) {
        View const& parent = *child->superview();
        auto const& siblings = parent.subviews();
        auto it = std::find_if(siblings.begin(), siblings.end(), [child](auto const& each) { return each.get() == child; });
        // The comparison is strict, so a shade and its own content do not count as under it.
        if (it != siblings.end() && static_cast<size_t>(it - siblings.begin()) < firstUnshadedSubview(parent))
            return true;
    }
    return false;
}

}

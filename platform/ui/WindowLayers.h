// WindowLayers.h - one walk of a window: its layers, what is shown and what a finger can reach.
#pragma once

#include "platform/ui/Forward.h"

#include <cstddef>
#include <vector>

namespace ui {

/// The window as a person meets it, read once for the test driver and the presenter alike so
/// that what the page offers and what a tap may reach cannot drift apart.
///
/// - The layers are the window's subviews, bottom to top: the root controller's view, the
///   views of presented controllers (alerts and sheets included) and overlays that belong to
///   no controller (toasts, the progress overlay, floating buttons).
/// - A view is *shown* when it is in the window, neither it nor an ancestor is hidden or
///   transparent (alpha ≤ 0.01), and no full-screen presented controller lies above its layer.
/// - A view is *reachable* when it is shown, takes touches itself (View::canReceiveTouches),
///   no presented controller (its dimming takes the touches around it) lies above its layer,
///   and no *shade* lies above it. A shade is a shown view that takes touches and covers the
///   whole window (the open side menu's dimming, a window-wide overlay): drawn above a view,
///   in its own layer or a higher one, it takes every touch meant for that view.
///
/// It reads the window as it is when built; build a new one after the window changed.
class WindowLayers {
public:
    struct Layer {
        View* view = nullptr;                 ///< a subview of the window
        ViewController* controller = nullptr; ///< the root or a presented controller; none for an overlay
        bool shown = false;                   ///< no full-screen presentation above; not hidden or transparent
        bool reachable = false;               ///< shown, and no presented screen or shade above
    };

    explicit WindowLayers(Window const& window);

    std::vector<Layer> const& layers() const { return layers_; }
    /// The layer holding `view`, or nullptr when it is not in the window.
    Layer const* layerOf(View const* view) const;

    bool isShown(View const* view) const;
    bool isReachable(View const* view) const;
    /// Whether the keyboard of this first responder (its input and accessory views) is up: no
    /// presented controller lies above its layer, since an alert or a screen presented over a
    /// field takes the keyboard away until it is dismissed.
    bool showsKeyboardOf(View const* responder) const;

    /// The subviews of `parent` (inside a layer) at indexes below this one lie under a shade
    /// that is also one of its subviews; 0 when none does.
    size_t firstUnshadedSubview(View const& parent) const;

    /// Hidden, or too transparent to be seen.
    static bool isUnseen(View const& view);
    /// Whether a presented controller of this style hides what lies under it.
    static bool coversWhatIsBelow(ViewController const& controller);

private:
    bool isShade(View const& view) const;
    bool isUnderShadeInLayer(View const* view) const;

    Window const& window_;
    std::vector<Layer> layers_;
};

}

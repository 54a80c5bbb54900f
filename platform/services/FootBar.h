// FootBar.h - a bar of the page's own action at the foot of a view, read from the views.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <vector>

namespace services {

/// The most a foot bar's margin under it may be (a sheet's Done stands 12 points up).
inline constexpr double footBarMargin = 24;

/// The home indicator's strip at the screen's foot.
inline constexpr double homeStrip = 34;

/// Whether `view` is an action a person taps: a button or a link, not a field.
bool isAction(ui::View const& view);

/// Whether `part`, a subview of `holder`, has the shape of a bar of the page's own action (a
/// wizard's bar, a sheet's Done, a pair of buttons under a list): no taller than half of its
/// holder (a background or the page's own container fills it) and at least half as wide (a
/// button beside a field is no bar), holding a shown action and no scroll view (no list, no
/// scrolled form). A scroll view's own subviews are no bars: they scroll with its content; views
/// deeper inside it are read as any other. The tab bar and the floating button are the app's, not
/// a page's. Hidden or transparent parts are no bars.
bool isBarShaped(ui::View const& part, ui::View const& holder);

/// Whether a bottom edge at `bottom` stands on `foot`: on it, or within the margin above it.
bool standsOn(double bottom, double foot);

/// A bar shaped as above, standing on its holder's foot: the keyboard manager lifts those around
/// an edited field over the keyboard's parts.
bool isFootBar(ui::View const& part, ui::View const& holder);

/// A view of a foot block and where it stands in the window.
struct FootPart {
    ui::View* view = nullptr;
    ui::Rect box;
};

/// What stands on the foot of the page or sheet in sight on a window (not an alert), read from
/// the views, with the line a person's sight ends on (the keyboard's top while a field edits,
/// else the screen's foot).
struct FootBlock {
    double sight = 0;
    /// The tab bar where shown, and each bar of the page standing on the screen's foot or on the
    /// keyboard's top (a bar rides there while a field edits).
    std::vector<FootPart> bars;
    /// The buttons and links outside scrolled content stacked up from the bars (from the screen's
    /// foot less the home strip where none stands), one on another.
    std::vector<FootPart> actions;
    /// The floating button where shown: it stands over the foot at the screen's side.
    FootPart floatingButton;
};

/// The foot block of `window`, read for a box `height` tall to stand `margin` clear of it (a
/// toast): an action is stacked on the one below where the box would have no room between them.
/// A stack that leaves the box no room above it within the screen's lower two thirds fills the
/// page: it is the page's content (home's tiles), so the block holds only the bars.
FootBlock footBlockOf(ui::Window& window, double height, double margin);

}

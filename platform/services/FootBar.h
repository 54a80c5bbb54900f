// FootBar.h - a bar of the page's own action at the foot of a view, read from the views.
#pragma once

#include "platform/ui/Forward.h"

namespace services {

/// The most a foot bar's margin under it may be (a sheet's Done stands 12 points up).
inline constexpr double footBarMargin = 24;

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

}

#include "platform/services/FootBar.h"

#include "platform/services/FloatingActionButton.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>

namespace services {

namespace {

// Whether `view` shows a button (enabled or not yet: the action a page offers once its form is
// filled).
bool holdsAction(ui::View const& view)
{
    if (ui::WindowLayers::isUnseen(view))
        return false;
    bool typed = dynamic_cast<ui::TextField const*>(&view) || dynamic_cast<ui::TextView const*>(&view);
    if (dynamic_cast<ui::Control const*>(&view) && !typed)
        return true;
    return std::ranges::any_of(view.subviews(), [](auto const& part) { return holdsAction(*part); });
}

bool holdsScroller(ui::View const& view)
{
    return dynamic_cast<ui::ScrollView const*>(&view)
        || std::ranges::any_of(view.subviews(), [](auto const& part) { return holdsScroller(*part); });
}

}

bool isBarShaped(ui::View const& part, ui::View const& holder)
{
    if (dynamic_cast<ui::ScrollView const*>(&holder) || dynamic_cast<ui::TabBar const*>(&part)
        || dynamic_cast<FloatingActionButton const*>(&part))
        return false;
    ui::Rect box = part.frame();
    ui::Rect room = holder.bounds();
    return box.height() > 0 && box.height() <= room.height() / 2 && box.width() >= room.width() / 2 && holdsAction(part)
        && !holdsScroller(part);
}

bool standsOn(double bottom, double foot) { return bottom >= foot - footBarMargin && bottom <= foot + 1; }

bool isFootBar(ui::View const& part, ui::View const& holder)
{
    return isBarShaped(part, holder) && standsOn(part.frame().maxY(), holder.bounds().height());
}

}

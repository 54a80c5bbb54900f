/*
 * Runs a stored action when a tap fires it and converts the tap's root position into a view's
 * coordinates.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include "platform/ui/View.h"

namespace ui {

TapGestureRecognizer::TapGestureRecognizer(Action action)
    : action_(std::move(action))
{
}

bool TapGestureRecognizer::fire()
{
    if (!isEnabled || !action_)
        return false;
    auto action = action_; // the action may replace or drop the recogniser
    action(*this);
    return true;
}

Point TapGestureRecognizer::location(View const* view) const
{
    if (!view)
        return location_;
    // The view's origin in root coordinates: a tap at (50, 80) with origin (20, 30) gives (30,
    // 50).
    Point origin = view->convert(Point {}, nullptr);
    return { location_.x - origin.x, location_.y - origin.y };
}

}

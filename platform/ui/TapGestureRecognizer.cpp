#include "platform/ui/TapGestureRecognizer.h"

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

}

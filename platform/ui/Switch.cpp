#include "platform/ui/Switch.h"

namespace ui {

Switch::Switch()
    : Switch(Rect {})
{
}

// The platform's switch has a fixed size whatever frame it is given.
Switch::Switch(Rect frame)
    : Control(Rect { frame.origin, { 51, 31 } })
{
}

Switch::Switch(Coder const& coder)
    : Control(coder)
{
}

Switch::~Switch() = default;

void Switch::setOn(bool on, bool)
{
    if (on == isOn_)
        return;
    isOn_ = on;
    setNeedsDisplay();
}

bool Switch::handleTap(int, std::optional<Point>)
{
    if (!isEnabled())
        return false;
    setOn(!isOn_, /*animated=*/true);
    sendActions(ControlEvent::ValueChanged);
    return true;
}

}

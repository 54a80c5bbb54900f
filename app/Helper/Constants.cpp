#include "app/Helper/Constants.h"

#include "platform/ui/Window.h"

namespace plenwick {

static ui::Rect middleBand()
{
    auto screen = ui::Window::mainScreenBounds();
    return { 0, screen.height() / 2 - 105, screen.width(), 210 };
}

ui::Rect emptyViewFrame()
{
    static ui::Rect const frame = middleBand();
    return frame;
}

ui::Rect mainScreenFrame()
{
    static ui::Rect const frame = middleBand();
    return frame;
}

}

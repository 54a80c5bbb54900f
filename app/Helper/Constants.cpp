#include "app/Helper/Constants.h"

#include "platform/ui/Window.h"

namespace plenwick {

static ui::Rect middleBand()
{
    auto screen = ui::Window::mainScreenBounds();
    return { 0, screen.height() / 2 - 105, screen.width(), 210 };
}

// Read from the screen each time: a test may change the phone between two screens.
ui::Rect emptyViewFrame()
{
    return middleBand();
}

ui::Rect mainScreenFrame()
{
    return middleBand();
}

}

#include "app/Helper/Constants.h"

#include "platform/ui/Window.h"

namespace plenwick {

static ui::Rect middleBand()
{
    auto screen = ui::Window::mainScreenBounds();
    return { 0, screen.height() / 2 - 105, screen.width(), 210 };
}

// Taken from the screen at each call: a band kept from the first screen seen would put the Retry
// of a smaller screen below its foot.
ui::Rect emptyViewFrame() { return middleBand(); }

ui::Rect mainScreenFrame() { return middleBand(); }

}

// FloatingButtons.h - the floating buttons over a window, apart from its other overlays.
#pragma once

#include "platform/services/FloatingActionButton.h"
#include "platform/ui/Window.h"

#include <vector>

namespace test {

/// Toasts are overlays too: a signed-out screen's own request may fail in a test, and under load
/// its toast can come up at any point, so count the floating buttons alone.
inline std::vector<services::FloatingActionButton*> floatingButtons(ui::Window const& window)
{
    std::vector<services::FloatingActionButton*> buttons;
    for (auto* overlay : window.overlays()) {
        if (auto* button = dynamic_cast<services::FloatingActionButton*>(overlay))
            buttons.push_back(button);
    }
    return buttons;
}

}

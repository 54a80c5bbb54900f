// KeyboardWalk.h - a person stepping through a form with the keyboard bar's next and previous.
#pragma once

#include "platform/services/KeyboardManager.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"

namespace test {

/// Taps `first`, steps with next to the form's last field and with previous back to `first`,
/// letting the page settle after each step; the editing stays on `first`. Returns how many
/// fields next went on to.
inline int stepThroughWithNextAndPrevious(ui::testing::Driver& driver, ui::View* first)
{
    if (!driver.tap(first))
        return 0;
    auto& keyboard = services::KeyboardManager::shared();
    int steps = 0;
    while (auto* at = driver.window().currentFirstResponder()) {
        if (!keyboard.goNext(*at))
            break;
        driver.settle();
        ++steps;
    }
    while (auto* at = driver.window().currentFirstResponder()) {
        if (at == first || !keyboard.goPrevious(*at))
            break;
        driver.settle();
    }
    return steps;
}

}

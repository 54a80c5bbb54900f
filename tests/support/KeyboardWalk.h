// KeyboardWalk.h - a person stepping through a form with the keyboard bar's next and previous.
#pragma once

#include "platform/services/KeyboardManager.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"

#include <set>

namespace test {

/// Taps `first`, steps with next to the form's last field and with previous back to `first`,
/// letting the page settle after each step; the editing stays on `first`. A field that hands the
/// editing back to one already met (a row of PIN boxes) ends the way there. Returns how many
/// fields next went on to.
inline int stepThroughWithNextAndPrevious(ui::testing::Driver& driver, ui::View* first)
{
    if (!driver.tap(first))
        return 0;
    auto& keyboard = services::KeyboardManager::shared();
    int steps = 0;
    std::set<ui::View*> met;
    for (auto* at = driver.window().currentFirstResponder(); at && met.insert(at).second; at = driver.window().currentFirstResponder()) {
        if (!keyboard.goNext(*at))
            break;
        driver.settle();
        ++steps;
    }
    met.clear();
    for (auto* at = driver.window().currentFirstResponder(); at && met.insert(at).second; at = driver.window().currentFirstResponder()) {
        if (at == first || !keyboard.goPrevious(*at))
            break;
        driver.settle();
    }
    return steps;
}

}

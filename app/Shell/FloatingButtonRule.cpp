#include "app/Shell/FloatingButtonRule.h"

#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Shell/ShellServices.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace plenwick {

ShowsFloatingButton::~ShowsFloatingButton() = default;

bool keepsTabbedChrome(ui::ViewController const& screen)
{
    return dynamic_cast<ShowsFloatingButton const*>(&screen) != nullptr;
}

namespace {

bool everyPushedKeepsIt(ui::NavigationController const& stack)
{
    auto const& screens = stack.viewControllers();
    return screens.empty() || std::all_of(screens.begin() + 1, screens.end(), [](auto const& each) { return keepsTabbedChrome(*each); });
}

}

void applyFloatingButtonRule()
{
    auto* signedIn = signedInStack();
    if (!signedIn || signedIn->viewControllers().empty())
        return;
    bool shown = everyPushedKeepsIt(*signedIn);
    if (shown) {
        auto* tabs = dynamic_cast<TabBarViewController*>(signedIn->viewControllers().front().get());
        if (auto* tab = tabs ? dynamic_cast<ui::NavigationController*>(tabs->selectedViewController()) : nullptr)
            shown = everyPushedKeepsIt(*tab);
    }
    setFloatingButtonShown(shown);
}

}

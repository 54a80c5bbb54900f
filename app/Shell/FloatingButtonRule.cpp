#include "app/Shell/FloatingButtonRule.h"

#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Shell/ShellServices.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"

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

// The screen a person sees under the button: the top of the signed-in stack, or over its
// tab bar controller the top of the selected tab.
ui::ViewController* screenUnderButton(ui::NavigationController& signedIn)
{
    auto* top = signedIn.topViewController();
    auto* tabs = dynamic_cast<TabBarViewController*>(top);
    if (!tabs)
        return top;
    auto* selected = tabs->selectedViewController();
    auto* tab = dynamic_cast<ui::NavigationController*>(selected);
    return tab ? tab->topViewController() : selected;
}

bool isList(ui::View const& view)
{
    return dynamic_cast<ui::TableView const*>(&view) || dynamic_cast<ui::CollectionView const*>(&view);
}

void keepListsClearOfFloatingButton(ui::View& view, ui::View const& screen);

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
    if (!shown)
        return;
    if (auto* screen = screenUnderButton(*signedIn))
        keepListsClearOfFloatingButton(*screen->view(), *screen->view());
}

namespace {

// A list whose foot lies under the button (its height and margin over the tab bar, and a gap)
// ends with room to scroll its last row, and the controls on it, clear of the button. Measured in
// the screen's own view, which spans the window however far a transition has moved it.
void keepListClearOfFloatingButton(ui::ScrollView& list, ui::View const& screen)
{
    constexpr double gap = 8;
    services::FloatingActionButtonConfiguration button;
    double buttonTop = screen.bounds().height() - ui::TabBar::height - button.margin - button.size - gap;
    double foot = list.convert(list.bounds().origin, &screen).y + list.bounds().height();
    auto inset = list.contentInset();
    // Room a scene or another rule gave (a bar over the keyboard) is kept where it is enough.
    double needed = std::max(0.0, foot - buttonTop);
    if (inset.bottom >= needed - 0.5)
        return;
    inset.bottom = needed;
    list.setContentInset(inset);
}

void keepListsClearOfFloatingButton(ui::View& view, ui::View const& screen)
{
    if (auto* list = dynamic_cast<ui::ScrollView*>(&view); list && isList(view))
        keepListClearOfFloatingButton(*list, screen);
    for (auto const& child : view.subviews())
        keepListsClearOfFloatingButton(*child, screen);
}

}

}

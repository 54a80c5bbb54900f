#include "app/Shell/HomeAction.h"

#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Shell/CancelAction.h"
#include "app/Shell/ShellServices.h"
#include "app/Shell/TabInitializer.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

#include <functional>

namespace plenwick {

namespace {

/// The tab bar's places of the home screen and of the transaction history.
constexpr int homeTabIndex = 0;
constexpr int transactionsTabIndex = 2;

ui::NavigationController* historyStack(TabBarViewController const& tabs)
{
    auto const& stacks = tabs.viewControllers();
    auto const index = static_cast<size_t>(transactionsTabIndex);
    return stacks.size() > index ? dynamic_cast<ui::NavigationController*>(stacks[index].get()) : nullptr;
}

/// What Home does, ending on the tab at `index`; `prepare` readies the tabs first (the new ones
/// when there were none).
void leaveFlowForTab(ui::ViewController& screen, int index, std::function<void(TabBarViewController&)> const& prepare)
{
    setFloatingButtonShown(true);
    if (enterSignedInArea()) {
        if (auto installed = signedInTabs()) {
            prepare(*installed);
            installed->setSelectedIndex(index);
        }
        return;
    }
    auto tabs = signedInTabs();
    if (!tabs) {
        // Signed out there are no tabs to return to: the flow is left by its own stack.
        leaveFlow(screen);
        return;
    }
    prepare(*tabs);
    if (isModal(screen)) {
        // The chooser's stack goes, and with it whatever it was opened over (a holding's list
        // pushed on the home tab or on the signed-in stack): the tabs show again.
        std::weak_ptr<TabBarViewController> weakTabs = tabs;
        screen.dismiss(false, [weakTabs, index] {
            if (auto shown = weakTabs.lock()) {
                shown->resetHomeTab();
                shown->setSelectedIndex(index);
            }
        });
        return;
    }
    if (auto* navigation = screen.navigationController())
        navigation->popToRootViewController(true);
    tabs->setSelectedIndex(index);
}

}

HomeAction::~HomeAction() = default;

void HomeAction::homeTapped()
{
    if (auto* screen = dynamic_cast<ui::ViewController*>(this))
        leaveFlowForHomeTab(*screen);
}

void leaveFlowForHomeTab(ui::ViewController& screen)
{
    leaveFlowForTab(screen, homeTabIndex, [](TabBarViewController&) { });
}

void openTransactionHistory(ui::ViewController& screen)
{
    leaveFlowForTab(screen, transactionsTabIndex, [&screen](TabBarViewController& tabs) {
        // The history shows its list (the exit itself pops a flow pushed on it), on every
        // status: the transaction in question is pending, or in whatever status the server
        // gave it. Set before leaving, since the list asks again as it appears.
        auto* stack = historyStack(tabs);
        if (!stack || stack->viewControllers().empty())
            return;
        if (stack != screen.navigationController())
            stack->popToRootViewController(false);
        if (auto* history = dynamic_cast<TransactionsViewController*>(stack->viewControllers().front().get()))
            history->showEveryStatus();
    });
}

}

#include "app/Shell/HomeAction.h"

#include "app/AppDelegate.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/Transactions/View/TransactionsViewController.h"
#include "app/Shell/TabInitializer.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

namespace {

/// The tab bar's place of the transaction history.
constexpr int transactionsTabIndex = 2;

std::shared_ptr<TabBarViewController> signedInTabs(AppDelegate* appDelegate)
{
    if (!appDelegate || !appDelegate->baseNavController || appDelegate->baseNavController->viewControllers().empty())
        return nullptr;
    return std::dynamic_pointer_cast<TabBarViewController>(appDelegate->baseNavController->viewControllers().front());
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
    auto* appDelegate = AppDelegate::shared();
    if (appDelegate)
        appDelegate->showFabIcon();
    auto tabs = signedInTabs(appDelegate);
    if (!tabs) {
        if (auto* adopter = dynamic_cast<TabInitializer*>(&screen))
            adopter->tabView();
        else
            installTabbedRoot();
        return;
    }
    if (isModal(screen)) {
        // The chooser's stack goes, and with it whatever it was opened over (a holding's list
        // pushed on the signed-in stack): the tabs show again.
        std::weak_ptr<TabBarViewController> weakTabs = tabs;
        screen.dismiss(false, [weakTabs] {
            if (auto shown = weakTabs.lock()) {
                shown->resetHomeTab();
                shown->setSelectedIndex(0);
            }
        });
        return;
    }
    if (auto* navigation = screen.navigationController())
        navigation->popToRootViewController(true);
    tabs->setSelectedIndex(0);
}

void openTransactionHistory(ui::ViewController& screen)
{
    auto* appDelegate = AppDelegate::shared();
    auto tabs = signedInTabs(appDelegate);
    if (!tabs)
        return;
    // The transaction in question is pending, or in whatever status the server gave it: the
    // history opens on every status so that it lists it.
    auto const& tabStacks = tabs->viewControllers();
    auto const historyIndex = static_cast<size_t>(transactionsTabIndex);
    auto* historyStack = tabStacks.size() > historyIndex ? dynamic_cast<ui::NavigationController*>(tabStacks[historyIndex].get())
        : nullptr;
    if (historyStack && !historyStack->viewControllers().empty()) {
        if (auto* history = dynamic_cast<TransactionsViewController*>(historyStack->viewControllers().front().get()))
            history->showEveryStatus();
    }
    appDelegate->showFabIcon();
    if (isModal(screen)) {
        std::weak_ptr<TabBarViewController> weakTabs = tabs;
        screen.dismiss(false, [weakTabs] {
            if (auto shown = weakTabs.lock())
                shown->setSelectedIndex(transactionsTabIndex);
        });
        return;
    }
    if (auto* navigation = screen.navigationController())
        navigation->popToRootViewController(true);
    tabs->setSelectedIndex(transactionsTabIndex);
}

}

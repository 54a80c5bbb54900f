/*
 * Runs the signed-in tabs together with the floating button above them. The button is created when
 * the view loads; each appearance and each tab change made in code then applies the shared
 * visibility rule again. Tapping a tab returns it to its root, and tapping the button presents the
 * transaction chooser.
 */
#include "app/Modules/Tabbar/View/TabBarViewController.h"

#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"

namespace plenwick {

TabBarViewController::TabBarViewController() = default;

TabBarViewController::~TabBarViewController()
{
    // The button lies over the window and not in this controller's view, so it has to be taken out
    // explicitly. It is null when the view never loaded.
    if (fab)
        fab->removeFromSuperview();
}

void TabBarViewController::viewDidLoad()
{
    ui::TabBarController::viewDidLoad();
    delegate = selfAs<ui::TabBarControllerDelegate>();
    setupFab();
}

void TabBarViewController::viewWillAppear(bool animated)
{
    ui::TabBarController::viewWillAppear(animated);
    // Full opacity is set first and the rule runs after it, so the rule has the last word on
    // whether the button shows.
    if (fab)
        fab->setAlpha(1.0);
    applyFloatingButtonRule();
}

void TabBarViewController::setupFab()
{
    fab = services::FloatingActionButton::make(*this);
    fab->delegate = selfAs<services::FloatingActionButtonDelegate>();
    fab->setAlpha(1.0);
}

void TabBarViewController::resetHomeTab()
{
    if (auto* signedIn = signedInStack())
        signedIn->popToRootViewController(true);
    // Guards the call to front() below, which is undefined on an empty list.
    if (viewControllers().empty())
        return;
    auto* home = dynamic_cast<TabbarNavigationViewController*>(viewControllers().front().get());
    if (home && selectedIndex() == 0)
        home->popToRootViewController(false);
}

void TabBarViewController::setSelectedIndex(int index)
{
    // The base class switches the tab first, so the rule is applied to the new tab and not the one
    // being left.
    ui::TabBarController::setSelectedIndex(index);
    applyFloatingButtonRule();
}

void TabBarViewController::didSelect(ui::TabBarController&, ui::ViewController&)
{
    if (auto* tab = dynamic_cast<TabbarNavigationViewController*>(selectedViewController()))
        tab->popToRootViewController(false);
}

void TabBarViewController::floatingActionButtonTapped(services::FloatingActionButton&)
{
    auto chooser = instantiate<SelectTransactionViewController>(AppStoryboard::fab);
    if (!chooser)
        return;
    auto stack = std::make_shared<ui::NavigationController>(chooser);
    stack->setNavigationBarHidden(true);
    // The chooser is presented from the enclosing navigation controller; without one, nothing
    // opens.
    if (auto* navigation = navigationController())
        navigation->present(stack, true);
}

}

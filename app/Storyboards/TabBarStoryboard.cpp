// The "TabBar" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

void registerTabBarStoryboard()
{
    auto& board = ui::Storyboard::define("TabBar");
    board.scene<LeftMenuViewController>("LeftMenuViewController");
    board.scene<BaseNavigationViewController>("BaseNavigationViewController").rootViewController("TabBarViewController");
    board.scene<TabBarViewController>("TabBarViewController");
}

}

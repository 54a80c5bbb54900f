/*
 * Shows the greeting and opens other screens from the home tab. Each tap handler creates its
 * screen from that screen's storyboard and pushes it with animation onto the navigation stack this
 * controller sits in. A push happens only when both the stack and the screen exist; otherwise the
 * tap has no effect.
 */
#include "app/Modules/Home/View/HomeViewController.h"

#include "app/Modules/Favourites/View/FavouritesListViewController.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/MyFolio/View/MyFolioViewController.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Modules/Portfolio/View/PortfoliosListViewController.h"
#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Modules/SystematicCorner/View/SCTransactionTypeListViewController.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

HomeViewController::HomeViewController() = default;
HomeViewController::~HomeViewController() = default;

void HomeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Bound by reference to the shared manager's own profile, which may be empty before an
    // investor's profile is held.
    auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
    // Passing no text clears whatever the label showed in the storyboard, so a placeholder does
    // not remain without a profile.
    nameLabel->setAttributedText(profile ? std::optional(profile->attributtedName()) : std::nullopt);
}

void HomeViewController::menuTapped()
{
    openSideMenu();
}

void HomeViewController::notificationsButtonTapped()
{
    auto* navigation = navigationController();
    auto screen = instantiate<NotificationsViewController>(AppStoryboard::notifications);
    if (navigation && screen)
        navigation->pushViewController(screen, true);
}

// The tags are the only link between the tiles and their screens: tag 2, for example, opens the
// transaction type list of the systematic corner. A new tile needs its own tag, a case here and a
// higher numberOfTiles.
void HomeViewController::homeWidgetTapped(ui::View& sender)
{
    std::shared_ptr<ui::ViewController> screen;
    switch (sender.tag) {
    case 0:
        screen = instantiate<PortfoliosListViewController>(AppStoryboard::portfolio);
        break;
    case 1:
        screen = instantiate<MyFolioViewController>(AppStoryboard::myFolio);
        break;
    case 2:
        screen = instantiate<SCTransactionTypeListViewController>(AppStoryboard::systematicCorner);
        break;
    case 3:
        screen = instantiate<StatementTypeListViewController>(AppStoryboard::statements);
        break;
    case 4:
        screen = instantiate<FavouritesListViewController>(AppStoryboard::favourites);
        break;
    case 5:
        screen = instantiate<SavedItemsListViewController>(AppStoryboard::savedItems);
        break;
    default:
        // Leaves at once, so an unexpected tag never reaches the push below.
        return;
    }
    if (auto* navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

}

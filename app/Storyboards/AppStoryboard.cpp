/*
 * Turns storyboard values into resource names and C++ types into scene and nib identifiers, and
 * registers the tables in which those strings are looked up. `instantiate` joins `storyboardName`
 * and `unqualifiedClassName` into one lookup, so it depends on `registerAllStoryboards` having run
 * and on both strings matching the registered ones. `isModal` stands apart: it works out from the
 * presenters around a screen how it is shown.
 */
#include "app/Storyboards/AppStoryboard.h"

#include "app/CustomViews/CustomViewNibs.h"
#include "app/CustomViews/FormRows.h"
#include "app/Storyboards/Storyboards.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewController.h"

#include <cxxabi.h>
#include <cstdlib>

namespace plenwick {

std::string_view storyboardName(AppStoryboard storyboard)
{
    // Without a `default`, compilers that check switches over enums can point out a missing case.
    // The name may differ from the enumerator: `changeDivident` gives "ChangeDividend", the string
    // its registration defines. The views refer to literals and stay valid for the whole run.
    switch (storyboard) {
    case AppStoryboard::main:
        return "Main";
    case AppStoryboard::loginAndRegistration:
        return "LoginAndRegistration";
    case AppStoryboard::leftMenu:
        return "LeftMenu";
    case AppStoryboard::folio:
        return "Folio";
    case AppStoryboard::tabBar:
        return "TabBar";
    case AppStoryboard::profile:
        return "Profile";
    case AppStoryboard::dashboard:
        return "Dashboard";
    case AppStoryboard::transactions:
        return "Transactions";
    case AppStoryboard::fab:
        return "Fab";
    case AppStoryboard::switchStory:
        return "Switch";
    case AppStoryboard::stpStory:
        return "STP";
    case AppStoryboard::redemption:
        return "Redemption";
    case AppStoryboard::instantRedeem:
        return "InstantRedeem";
    case AppStoryboard::swpStory:
        return "SWP";
    case AppStoryboard::myFolio:
        return "MyFolio";
    case AppStoryboard::purchase:
        return "Purchase";
    case AppStoryboard::dtpStory:
        return "DTP";
    case AppStoryboard::portfolio:
        return "Portfolio";
    case AppStoryboard::rollover:
        return "Rollover";
    case AppStoryboard::savedItems:
        return "SavedItems";
    case AppStoryboard::flexIndex:
        return "FlexIndex";
    case AppStoryboard::favourites:
        return "Favourites";
    case AppStoryboard::systematicCorner:
        return "SystematicCorner";
    case AppStoryboard::sipStory:
        return "SIP";
    case AppStoryboard::statements:
        return "Statements";
    case AppStoryboard::notifications:
        return "Notifications";
    case AppStoryboard::userPin:
        return "UserPin";
    case AppStoryboard::changeOfBank:
        return "ChangeOfBank";
    case AppStoryboard::common:
        return "Common";
    case AppStoryboard::twoFA:
        return "TwoFactorAuthentication";
    case AppStoryboard::changeDivident:
        return "ChangeDividend";
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

std::string unqualifiedClassName(std::type_info const& type)
{
    int status = 0;
    // This call of the Itanium C++ ABI returns text allocated with `malloc`, so it is copied into
    // `name` and then given to `free`. On failure the pointer is null, which `free` accepts, and
    // the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // For "plenwick::LoginViewController" the last "::" is at 8, so the text from 10 on remains:
    // "LoginViewController". A class outside any namespace keeps its name whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

bool isModal(ui::ViewController const& screen)
{
    if (screen.presentingViewController())
        return true;
    auto* navigation = screen.navigationController();
    // Stays null unless the navigation controller has a presenter.
    ui::ViewController* presentedByNavigationPresenter = nullptr;
    if (navigation && navigation->presentingViewController())
        presentedByNavigationPresenter = navigation->presentingViewController()->presentedViewController();
    // A navigation controller nobody presented is compared with null, and the test fails. With no
    // navigation controller both sides are null and it holds.
    if (presentedByNavigationPresenter == static_cast<ui::ViewController*>(navigation))
        return true;
    if (auto* tabs = screen.tabBarController()) {
        // The cast gives null for tabs without a presenter as well as for a presenter of another
        // class, so neither counts.
        if (dynamic_cast<ui::TabBarController*>(tabs->presentingViewController()))
            return true;
    }
    return false;
}

// A new storyboard needs its enumerator, its case in `storyboardName` and its call here; without
// the call `instantiate` has no scenes to find under that name.
void registerAllStoryboards()
{
    // Values a reply fills grow with their lines on every screen, fields or none.
    FormRows::followShownAndHiddenRows();
    registerCustomViewNibs();
    registerMainStoryboard();
    registerLoginAndRegistrationStoryboard();
    registerLeftMenuStoryboard();
    registerFolioStoryboard();
    registerTabBarStoryboard();
    registerProfileStoryboard();
    registerDashboardStoryboard();
    registerTransactionsStoryboard();
    registerFabStoryboard();
    registerSwitchStoryboard();
    registerSTPStoryboard();
    registerRedemptionStoryboard();
    registerInstantRedeemStoryboard();
    registerSWPStoryboard();
    registerMyFolioStoryboard();
    registerPurchaseStoryboard();
    registerDTPStoryboard();
    registerPortfolioStoryboard();
    registerRolloverStoryboard();
    registerSavedItemsStoryboard();
    registerFlexIndexStoryboard();
    registerFavouritesStoryboard();
    registerSystematicCornerStoryboard();
    registerSIPStoryboard();
    registerStatementsStoryboard();
    registerNotificationsStoryboard();
    registerUserPinStoryboard();
    registerChangeOfBankStoryboard();
    registerCommonStoryboard();
    registerTwoFactorAuthenticationStoryboard();
    registerChangeDividendStoryboard();
}

}

// AppStoryboard.h - the app's storyboards, and how code makes a screen or a nib view.
#pragma once

#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class ViewController;
}

namespace plenwick {

/// The app's storyboards, each a table of scenes registered at start.
enum class AppStoryboard {
    main,
    loginAndRegistration,
    leftMenu,
    folio,
    tabBar,
    profile,
    dashboard,
    transactions,
    fab,
    switchStory,
    stpStory,
    redemption,
    instantRedeem,
    swpStory,
    myFolio,
    purchase,
    dtpStory,
    portfolio,
    rollover,
    savedItems,
    flexIndex,
    favourites,
    systematicCorner,
    sipStory,
    statements,
    notifications,
    userPin,
    changeOfBank,
    common,
    twoFA,
    changeDivident,
};

/// The storyboard's resource name ("Switch" for `switchStory`).
std::string_view storyboardName(AppStoryboard);

/// The unqualified class name of T ("LoginViewController"): scene and nib identifiers.
std::string unqualifiedClassName(std::type_info const&);
template<class T>
std::string unqualifiedClassName() { return unqualifiedClassName(typeid(T)); }

/// A new T from the scene named after T in `storyboard`; nullptr when the scene is missing or
/// makes another class. Every screen that code creates comes through here.
template<class T>
std::shared_ptr<T> instantiate(AppStoryboard storyboard)
{
    return ui::instantiate<T>(std::string(storyboardName(storyboard)), unqualifiedClassName<T>());
}

/// A new T from the nib named after T; nullptr when there is none or it holds another class.
template<class T>
std::shared_ptr<T> getView()
{
    return ui::Nib::load<T>(unqualifiedClassName<T>());
}

/// Whether the screen is shown modally: it has a presenter; or its navigation controller is
/// the one its presenter presents (a screen with no navigation controller counts); or its tab
/// bar controller was presented by a tab bar controller.
bool isModal(ui::ViewController const&);

/// Registers every storyboard's scenes and every nib view; the app calls it once at start.
void registerAllStoryboards();

}

// ShellServices.h - what screens ask of the app shell around them: the floating transact
// button, the side menu, the signed-in stack, the local logout and the first root.
#pragma once

#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

class BaseNavigationViewController;
class TabBarViewController;

// Screens reach the application delegate only through these (and the adopters beside them in
// Shell/); each does nothing when the delegate or the part it needs is absent.

/// The floating transact button of the signed-in tabs, shown or hidden by its alpha: for what
/// covers the whole screen (a sheet, the transaction chooser). The screens of the signed-in
/// stacks are given the button by `applyFloatingButtonRule` (FloatingButtonRule.h).
void setFloatingButtonShown(bool shown);
/// Opens or closes the left menu of the drawer at the window's root.
void openSideMenu();
void closeSideMenu();
/// The signed-in stack, the tab bar controller at its root; null while signed out.
BaseNavigationViewController* signedInStack();
/// The tab bar controller at the root of the signed-in stack; null while there is none.
std::shared_ptr<TabBarViewController> signedInTabs();
/// An investor is signed in: the state stored once the PIN step is passed ("sessionActive"),
/// until the local logout stores another.
bool isSignedIn();
/// Pushes `screen` on the signed-in stack, else on the signed-out one (the side menu's screens).
void pushOnShellStack(std::shared_ptr<ui::ViewController> screen);
/// The local logout: the sign-in is over and the root is chosen again.
void logOutLocally();
/// Onboarding is over: the root for a first start.
void showFirstRoot();

}

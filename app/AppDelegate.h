// AppDelegate.h - the application delegate: start-up, root choice, local logout, shared session.
#pragma once

#include "app/Helper/AppState.h"
#include "app/Modules/BaseDataController/SessionManager.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Application.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class NavigationController;
class Window;
}

namespace services {
class SideMenuController;
}

namespace plenwick {

class BaseNavigationViewController;

/// The object the platform starts and the hub of the shell. It owns the app's one window (made
/// from the "Main" storyboard's initial scene, the onboarding tutorial), the pinned HTTP session
/// (created on first use, dropped by the local logout), the side-menu drawer at the window's
/// root and the two stacks: `baseNavController` signed in, `navController` signed out or at the
/// PIN screens. Other code reaches it through `AppDelegate::shared()`, and does nothing when that
/// is null. Made, it installs the data environment through which the request pipeline reaches
/// the application's delegate: its pinned session, its alerts and the local logout on a refused
/// token. Main thread only.
///
/// Starting the app: register the storyboards, make an AppDelegate with std::make_shared, set it
/// as the shared application's delegate and call `ui::Application::shared().launch()`; then run
/// the main queue.
class AppDelegate : public ui::ApplicationDelegate, public std::enable_shared_from_this<AppDelegate> {
public:
    AppDelegate();
    ~AppDelegate() override;

    /// The shared application's delegate when it is an AppDelegate, else nullptr.
    static AppDelegate* shared();

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<SessionManager> sessionManager;
    std::shared_ptr<services::SideMenuController> drawerController;
    std::shared_ptr<BaseNavigationViewController> baseNavController;
    std::shared_ptr<ui::NavigationController> navController;
    /// Owns the subscription of the launch-time server logout.
    rx::DisposeBag disposeBag;
    /// Makes the transport of the pinned session (tests give a fake); empty: libcurl.
    TransportFactory transportFactory;

    /// The start-up sequence: the window from the main storyboard (when none is set), the
    /// hosted services, the keyboard manager's settings, the server logout of a sign-in left
    /// active, then the initial screen. Returns true.
    bool didFinishLaunchingWithOptions(ui::Application& application, ui::LaunchOptions const& launchOptions) override;

    /// Stores "initialState" when no state is stored; then, once onboarding is completed,
    /// chooses the root for the stored state. Until then the tutorial stays the root.
    void setInitialViewOnLaunch();
    /// Resets the tokens (for every state but `loggedIn`), builds the state's screen and
    /// container, wraps them in a new drawer with a new side menu and makes the drawer the
    /// window's root with a 0.3 s cross-dissolve (the maintenance page, while the operators'
    /// flag is set, stays the root). Empties `baseNavController`.
    void setRootViewController(AppState appState);

    /// The alert for an HTTP 503 on a request, once per outage: a later 503 adds none until the
    /// investor server has answered with another status (`serverAnswered`). Its only button
    /// "OK" logs out locally, so the root choice then asks for the PIN or the login. Presented
    /// by the topmost presented controller (an OTP screen over the login, say), so that it is
    /// never refused.
    void serverUnavailableAlert();
    /// The same alert for a token refresh that met a 503, except that its "OK" only closes it:
    /// nobody refused the sign-in, so it stays for the first request after the outage.
    void refreshUnavailableAlert();
    /// The investor server answered with a status other than 503: the outage, if any, is over.
    void serverAnswered();
    /// The alert for a connection to the investor server that is not trusted (its certificate
    /// is not the pinned one, or the pinned one cannot be read). "OK" closes it; while one is up,
    /// another refused connection adds none. Presented like the maintenance alert.
    void untrustedConnectionAlert();
    /// The floating transact button of the signed-in tab bar: shown (alpha 1) or hidden (alpha 0).
    /// Nothing while signed out.
    void showFabIcon();
    void hideFabIcon();

    /// The launch-time server logout: sends the logout with the stored token and logs out
    /// locally when its reply arrives, whatever it says.
    void logoutFromApp();
    /// The local logout: the session is finished and dropped, "loggedOut" stored, the tokens
    /// reset, the signed-in stack dropped, and the initial screen chosen again.
    void logOutFromApp();

    /// The pinned session, created on the first call after launch or after a local logout.
    std::shared_ptr<SessionManager> zorvSessionManager();

    /// Before any new root: the signed-in stack goes, and with it the tab bar controller's
    /// floating button leaves the window at once (not when the old root is finally released),
    /// so that no button floats over a screen it does not belong to. The drawer holding that
    /// stack goes too.
    void dropSignedInStack();

private:
    void setFabAlpha(double alpha);
    void loadMainStoryboardWindow();
    /// An alert with one "OK" (running `onOK`, if any) over the topmost screen, unless one of
    /// that title is shown there. False when there is no screen to present it.
    bool presentNotice(std::string const& title, std::string const& message, std::function<void()> onOK = nullptr);
    void maintenanceAlert(bool logsOut);

    // The maintenance alert was shown in the outage still going on.
    bool serverDown_ = false;
};

}

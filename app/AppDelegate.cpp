/*
 * Decides which screen the app shows and carries sign-in state from launch to logout. The stored
 * app state picks the root: setInitialViewOnLaunch reads it, and setRootViewController turns it
 * into a navigation stack inside a new drawer. Request outcomes come in through the callbacks of
 * shellDataEnvironment and end in an alert, a cleared outage flag or the local logout. That logout
 * stores its state before it asks for the initial screen again, because the choice is made from
 * the stored value.
 */
#include "app/AppDelegate.h"

#include "app/Helper/HostedServices/FirebaseManager.h"
#include "app/Helper/ToastMessage.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/DataEnvironment.h"
#include "app/Modules/LeftMenu/DataController/LogoutDataController.h"
#include "app/Modules/LeftMenu/ViewModel/LogoutViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Modules/Tabbar/View/LeftMenuViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"
#include "app/Modules/UserPin/View/ValidatePinViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/SideMenuController.h"
#include "platform/store/Bundle.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

constexpr double rootTransitionDuration = 0.3;

// A PIN screen in a navigation stack of its own, bar hidden.
template<class Screen>
std::shared_ptr<ui::NavigationController> pinStack()
{
    // A missing scene travels up as null, and setRootViewController then leaves the current root
    // in place.
    auto screen = instantiate<Screen>(AppStoryboard::userPin);
    if (!screen)
        return nullptr;
    auto stack = std::make_shared<ui::NavigationController>(std::move(screen));
    stack->setNavigationBarHidden(true, false);
    return stack;
}

constexpr char const* sessionExpiredMessage = "Your session has expired. Please login to continue.";

// The request pipeline reaches the application's delegate, whichever it is when asked: an
// AppDelegate made but not installed changes nothing.
DataEnvironment shellDataEnvironment()
{
    DataEnvironment environment;
    environment.session = []() -> std::shared_ptr<net::Session> {
        // Asking for the session may create it, since zorvSessionManager builds the manager on
        // demand; without an AppDelegate the answer is null.
        auto* delegate = AppDelegate::shared();
        auto manager = delegate ? delegate->zorvSessionManager() : nullptr;
        return manager ? manager->session() : nullptr;
    };
    environment.serviceUnavailable = [] {
        if (auto* delegate = AppDelegate::shared())
            delegate->serverUnavailableAlert();
    };
    environment.refreshUnavailable = [] {
        if (auto* delegate = AppDelegate::shared())
            delegate->refreshUnavailableAlert();
    };
    environment.serverAnswered = [] {
        if (auto* delegate = AppDelegate::shared())
            delegate->serverAnswered();
    };
    environment.untrustedConnection = [] {
        if (auto* delegate = AppDelegate::shared())
            delegate->untrustedConnectionAlert();
    };
    environment.sessionRefused = [] {
        auto* delegate = AppDelegate::shared();
        if (delegate)
            delegate->logOutFromApp();
        // The toast is attached to the window after the logout has chosen the root again. With no
        // delegate, or one without a window, the key window takes it.
        ui::View* window = delegate && delegate->window ? delegate->window.get() : ui::Application::shared().keyWindow();
        if (window)
            showToastMessage(*window, sessionExpiredMessage);
    };
    return environment;
}

}

AppDelegate::AppDelegate()
{
    installDataEnvironment(shellDataEnvironment());
}

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::shared()
{
    // The cast gives null both for no delegate and for one of another type, so callers need a
    // single null check.
    return dynamic_cast<AppDelegate*>(ui::Application::shared().delegate());
}

void AppDelegate::loadMainStoryboardWindow()
{
    window = std::make_shared<ui::Window>();
    // If the storyboard is not registered, the window is still shown, but without a root.
    if (auto* main = ui::Storyboard::named(std::string(storyboardName(AppStoryboard::main))))
        window->setRootViewController(main->instantiateInitialViewController());
    window->makeKeyAndVisible();
}

bool AppDelegate::didFinishLaunchingWithOptions(ui::Application&, ui::LaunchOptions const&)
{
    // The platform makes the window from the main storyboard before the app is told.
    if (!window)
        loadMainStoryboardWindow();

    FirebaseManager::configure();

    auto& keyboard = services::KeyboardManager::shared();
    keyboard.enable = true;
    keyboard.shouldResignOnTouchOutside = false;
    keyboard.enableAutoToolbar = true;
    keyboard.placeholderFont = ui::Font("Roboto-Regular", 12);

    // Ended while signed in: the server logout goes out with that sign-in's token, before the
    // initial screen resets the tokens; its reply logs out locally.
    if (ZORVUserDefault::getAppState() == rawValue(AppState::sessionActive))
        logoutFromApp();

    // Does not wait for the logout sent above: a session left active first gets its own root here,
    // and the reply later brings a second choice through logOutFromApp.
    setInitialViewOnLaunch();
    return true;
}

void AppDelegate::setInitialViewOnLaunch()
{
    // Stored before the onboarding check, so the state is already set when the tutorial ends.
    if (ZORVUserDefault::getAppState().empty())
        ZORVUserDefault::saveAppState(std::string(rawValue(AppState::initialState)));
    // Until onboarding is completed the tutorial stays the root.
    if (ZORVUserDefault::getOnBoardingState().empty())
        return;
    setRootViewController(appStateFromStored(ZORVUserDefault::getAppState()));
}

void AppDelegate::setRootViewController(AppState appState)
{
    std::shared_ptr<ui::NavigationController> container;
    auto loginStack = [] { return instantiate<LoginNavigationController>(AppStoryboard::loginAndRegistration); };
    switch (appState) {
    case AppState::loggedIn:
        // The one state that keeps its tokens: the sign-in still holds while a new PIN is made.
        container = pinStack<GenerateNewPinViewController>();
        break;
    case AppState::loggedOut:
        ZORVUserDefault::resetTokens();
        if (ZORVUserDefault::getPinState()) {
            container = pinStack<ValidatePinViewController>();
        } else {
            // The stored name is blanked just when no PIN is set; with a PIN, it stays for the
            // validation screen's run.
            ZORVUserDefault::saveInvestorName("");
            container = loginStack();
        }
        break;
    case AppState::sessionActive:
        ZORVUserDefault::resetTokens();
        // Same choice as for loggedOut, except that the investor name is left alone even without a
        // PIN.
        container = ZORVUserDefault::getPinState() ? pinStack<ValidatePinViewController>() : loginStack();
        break;
    case AppState::initialState:
        ZORVUserDefault::resetTokens();
        container = loginStack();
        break;
    }
    if (!container)
        return; // a scene missing from its storyboard: the scene test catches it

    navController = container;
    // Nothing may be pushed on a signed-in stack that is no longer shown.
    dropSignedInStack();

    auto leftMenu = instantiate<LeftMenuViewController>(AppStoryboard::tabBar);
    services::SideMenuOptions::contentViewScale = 1.0;
    auto drawer = std::make_shared<services::SideMenuController>(container, std::move(leftMenu));
    drawer->automaticallyAdjustsScrollViewInsets = true;
    // Assigned after dropSignedInStack, which compares the old drawer with the old stack, and
    // before the maintenance check, so the new drawer is held even when it is not shown.
    drawerController = drawer;

    // While the operators hold the app out of service the maintenance page stays; the switch
    // chooses again when they clear the flag.
    if (!window || FirebaseManager::isUnderMaintenance())
        return;
    ui::Window::transition(*window, rootTransitionDuration, ui::AnimationOptions::TransitionCrossDissolve,
        [this, drawer] { window->setRootViewController(drawer); }, nullptr);
}

void AppDelegate::serverUnavailableAlert() { maintenanceAlert(true); }

void AppDelegate::refreshUnavailableAlert() { maintenanceAlert(false); }

void AppDelegate::maintenanceAlert(bool logsOut)
{
    // Several requests fail in one outage: one alert, and none again after "OK" until it is over.
    if (serverDown_)
        return;
    // Stays empty for a failed refresh, which makes "OK" close the alert and do nothing else. Both
    // kinds share serverDown_, so the first one presented in an outage decides what "OK" does.
    std::function<void()> onOK;
    if (logsOut) {
        onOK = [weak = weak_from_this()] {
            if (auto self = weak.lock())
                self->logOutFromApp();
        };
    }
    // Takes the result of presentNotice: with no screen to present on, the flag stays false and
    // the next failure tries again. For answers 503, 503, 200, 503, the first shows the alert, the
    // second is ignored, the 200 clears the flag, and the last shows an alert again unless the
    // first is still up.
    serverDown_ = presentNotice(store::localizedString("Temporarily Down for Maintenance"),
        store::localizedString("We are performing scheduled maintenance. We should be back online shortly."), std::move(onOK));
}

void AppDelegate::serverAnswered()
{
    serverDown_ = false;
}

void AppDelegate::untrustedConnectionAlert()
{
    presentNotice(store::localizedString("Connection Not Trusted"), store::localizedString(untrustedConnectionMessage));
}

bool AppDelegate::presentNotice(std::string const& title, std::string const& message, std::function<void()> onOK)
{
    auto* top = window ? window->topViewController() : nullptr;
    if (!top)
        return false;
    // An alert with this title already on top counts as presented, and the new onOK is dropped in
    // favour of the one it carries. An alert with another title does not stop this one, which is
    // then presented over it.
    if (auto* shown = dynamic_cast<ui::AlertController*>(top); shown && shown->title() == title)
        return true;
    auto alert = std::make_shared<ui::AlertController>(title, message, ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Cancel, [onOK = std::move(onOK)](ui::AlertAction&) {
        if (onOK)
            onOK();
    }));
    top->present(alert, true);
    return true;
}

void AppDelegate::dropSignedInStack()
{
    if (!baseNavController)
        return;
    for (auto const& screen : baseNavController->viewControllers()) {
        if (auto* tabs = dynamic_cast<TabBarViewController*>(screen.get()); tabs && tabs->fab)
            tabs->fab->removeFromSuperview();
    }
    // Must run before baseNavController is reset, as the comparison needs the old pointer. A
    // drawer around a PIN or login stack does not match and is kept.
    if (drawerController && drawerController->mainViewController() == baseNavController.get())
        drawerController.reset();
    baseNavController.reset();
}

void AppDelegate::showFabIcon() { setFabAlpha(1.0); }

void AppDelegate::hideFabIcon() { setFabAlpha(0.0); }

void AppDelegate::setFabAlpha(double alpha)
{
    // The empty check guards front(), which is undefined on an empty list.
    if (!baseNavController || baseNavController->viewControllers().empty())
        return;
    // Looks at the bottom screen of the stack alone, so the tab bar is found even with other
    // screens pushed above it.
    auto* tabs = dynamic_cast<TabBarViewController*>(baseNavController->viewControllers().front().get());
    if (tabs && tabs->fab)
        tabs->fab->setAlpha(alpha);
}

void AppDelegate::logoutFromApp()
{
    // Held weakly because the subscription lives in this object's own disposeBag; a strong pointer
    // in the callback would make a cycle. The delegate must be owned by a shared_ptr, or the lock
    // fails and the reply does nothing.
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    LogoutViewModel()
        .logout(std::make_shared<LogoutDataController>())
        .subscribe([weak](LogoutReply const&) {
            if (auto self = weak.lock())
                self->logOutFromApp();
        })
        .disposed(disposeBag);
}

void AppDelegate::logOutFromApp()
{
    if (sessionManager) {
        // Invalidated before it is dropped; the next zorvSessionManager call then builds a fresh
        // session instead of reusing this one.
        sessionManager->finishTasksAndInvalidate();
        sessionManager.reset();
    }
    ZORVUserDefault::saveAppState(std::string(rawValue(AppState::loggedOut)));
    ZORVUserDefault::resetTokens();
    // A signed-out investor's PAN, names and token must not stay in memory.
    ProfileSharedManager::shared().clear();
    // Dropped here as well as in setRootViewController, because the call below can return before
    // reaching that point, for instance while onboarding is not completed. A second drop finds no
    // stack and returns.
    dropSignedInStack();
    setInitialViewOnLaunch();
}

std::shared_ptr<SessionManager> AppDelegate::zorvSessionManager()
{
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!sessionManager)
        sessionManager = SessionManager::make(store::Bundle::main(), transportFactory);
    return sessionManager;
}

}

/*
 * Keeps the process-wide application state: the delegate, the registered windows, the key window
 * and the opener for outside addresses. The life-cycle methods change state_ between two delegate
 * calls, so what a delegate reads from applicationState() depends on which call it is in. Opening
 * an address records it, asks the opener at once and reports the answer later through the main
 * queue.
 */
#include "platform/ui/Application.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cctype>

namespace ui {

ApplicationDelegate::~ApplicationDelegate() = default;
// Agreeing by default lets launch() go on for a delegate that does not override this.
bool ApplicationDelegate::didFinishLaunchingWithOptions(Application&, LaunchOptions const&) { return true; }
void ApplicationDelegate::applicationWillResignActive(Application&) { }
void ApplicationDelegate::applicationDidEnterBackground(Application&) { }
void ApplicationDelegate::applicationWillEnterForeground(Application&) { }
void ApplicationDelegate::applicationDidBecomeActive(Application&) { }
void ApplicationDelegate::applicationWillTerminate(Application&) { }

URLOpener::~URLOpener() = default;

bool URLOpener::canOpenURL(std::string const& url)
{
    // A scheme is letters, digits, "+", "-" or "." after a leading letter, then ":".
    auto colon = url.find(':');
    // A colon at 0 means an empty scheme, and npos covers the empty string. So "tel:123" passes,
    // while ":x", "1a:x" and "page" do not. The casts matter because the character functions are
    // undefined for negative values.
    if (colon == 0 || colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

bool URLOpener::open(std::string const& url) { return canOpenURL(url); }

Application& Application::shared()
{
    static Application application;
    return application;
}

Application::Application()
    : opener_(std::make_shared<URLOpener>())
{
}

bool Application::launch(LaunchOptions const& launchOptions)
{
    // Without a delegate the launch counts as agreed. After a refusal the state stays as it was.
    bool launched = delegate_ ? delegate_->didFinishLaunchingWithOptions(*this, launchOptions) : true;
    if (launched) {
        state_ = ApplicationState::Active;
        if (delegate_)
            delegate_->applicationDidBecomeActive(*this);
    }
    return launched;
}

void Application::enterBackground()
{
    if (delegate_)
        delegate_->applicationWillResignActive(*this);
    // Set between the calls: the delegate still sees the old state when resigning and Background
    // once it has entered.
    state_ = ApplicationState::Background;
    if (delegate_)
        delegate_->applicationDidEnterBackground(*this);
}

void Application::enterForeground()
{
    if (delegate_)
        delegate_->applicationWillEnterForeground(*this);
    state_ = ApplicationState::Active;
    if (delegate_)
        delegate_->applicationDidBecomeActive(*this);
}

void Application::terminate()
{
    if (delegate_)
        delegate_->applicationWillTerminate(*this);
}

void Application::addWindow(Window* window) { windows_.push_back(window); }

void Application::removeWindow(Window* window)
{
    std::erase(windows_, window);
    // Windows are not owned, so a key window that goes away must not stay behind as a dangling
    // pointer.
    if (keyWindow_ == window)
        keyWindow_ = nullptr;
}

void Application::open(std::string const& url, OpenExternalURLOptions, std::function<void(bool)> completionHandler)
{
    // Recorded before the opener is asked, so refused addresses are listed too.
    openedURLs_.push_back(url);
    // The presenter offers the addresses opened.
    View::noteDisplayChange();
    bool opened = opener_ && opener_->open(url);
    if (completionHandler)
        dispatch::MainQueue::main().async([completionHandler = std::move(completionHandler), opened] { completionHandler(opened); });
}

bool Application::canOpenURL(std::string const& url) const { return opener_ && opener_->canOpenURL(url); }

void Application::setURLOpener(std::shared_ptr<URLOpener> opener)
{
    // A null opener brings back the default one, so opener_ stays set.
    opener_ = opener ? std::move(opener) : std::make_shared<URLOpener>();
}

bool Application::sendAction(ResponderAction action)
{
    switch (action) {
    case ResponderAction::ResignFirstResponder: {
        if (!keyWindow_)
            return false;
        View* responder = keyWindow_->currentFirstResponder();
        return responder && responder->resignFirstResponder();
    }
    }
    return false;
}

// Registered windows and the key window are left as they are.
void Application::reset()
{
    delegate_.reset();
    openedURLs_.clear();
    opener_ = std::make_shared<URLOpener>();
    state_ = ApplicationState::Inactive;
    isNetworkActivityIndicatorVisible = false;
    applicationIconBadgeNumber = 0;
    isIdleTimerDisabled = false;
}

}

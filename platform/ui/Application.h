// Application.h - the shared application: delegate, windows, opening outside addresses.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class ApplicationState { Active, Inactive, Background };

/// The launch options the platform passes (the app reads none).
using LaunchOptions = std::map<std::string, std::string>;

/// What the platform tells the app about its life. As with the toolkit's other delegates, a
/// method whose platform base name is only the sender's type is named after its first label.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate();
    virtual bool didFinishLaunchingWithOptions(Application& application, LaunchOptions const& launchOptions);
    virtual void applicationWillResignActive(Application& application);
    virtual void applicationDidEnterBackground(Application& application);
    virtual void applicationWillEnterForeground(Application& application);
    virtual void applicationDidBecomeActive(Application& application);
    virtual void applicationWillTerminate(Application& application);
};

/// Opens outside addresses (web pages, the dialler, the store). The default one opens
/// nothing: it accepts any address with a scheme. The presenter installs one that hands the
/// address to the person's browser; no opener ever passes it to a shell.
class URLOpener {
public:
    virtual ~URLOpener();
    virtual bool canOpenURL(std::string const& url);
    virtual bool open(std::string const& url);
};

struct OpenExternalURLOptions {
    bool universalLinksOnly = false;
};

/// The action sent up the responder chain of the key window.
enum class ResponderAction { ResignFirstResponder };

/// Stands in for the platform application object: one per process, on the main thread.
/// Every address the app opens is recorded in openedURLs() and handed to the URL opener.
class Application {
public:
    static Application& shared();

    ApplicationDelegate* delegate() const { return delegate_.get(); }
    /// Owning: the platform keeps the app delegate for the life of the process.
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    /// didFinishLaunchingWithOptions, then (when it agreed) applicationDidBecomeActive.
    /// Returns the delegate's answer.
    bool launch(LaunchOptions const& launchOptions = {});
    /// applicationWillResignActive and applicationDidEnterBackground.
    void enterBackground();
    /// applicationWillEnterForeground and applicationDidBecomeActive.
    void enterForeground();
    /// applicationWillTerminate.
    void terminate();
    ApplicationState applicationState() const { return state_; }

    std::vector<Window*> const& windows() const { return windows_; }
    Window* keyWindow() const { return keyWindow_; }

    /// Records the address and hands it to the opener; `completionHandler` gets its answer on
    /// the next turn of the main queue.
    void open(std::string const& url, OpenExternalURLOptions options = {}, std::function<void(bool)> completionHandler = {});
    bool canOpenURL(std::string const& url) const;
    std::vector<std::string> const& openedURLs() const { return openedURLs_; }
    void setURLOpener(std::shared_ptr<URLOpener> opener);

    /// Sends `action` to the key window's first responder; false when there is none.
    bool sendAction(ResponderAction action);

    bool isNetworkActivityIndicatorVisible = false;
    int applicationIconBadgeNumber = 0;
    bool isIdleTimerDisabled = false;

    /// A test's fresh start: no delegate, no recorded addresses, the default opener.
    void reset();

private:
    friend class Window;
    Application();
    void addWindow(Window* window);
    void removeWindow(Window* window);
    void setKeyWindow(Window* window) { keyWindow_ = window; }

    std::shared_ptr<ApplicationDelegate> delegate_;
    std::vector<Window*> windows_; // not owning: windows register themselves
    Window* keyWindow_ = nullptr;
    ApplicationState state_ = ApplicationState::Inactive;
    std::vector<std::string> openedURLs_;
    std::shared_ptr<URLOpener> opener_;
};

}

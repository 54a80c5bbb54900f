// ChatViewController.h - the live chat with the service desk, in a web page.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

namespace ui {
class ActivityIndicatorView;
}

namespace plenwick {

/// The live-chat widget's page, full screen, with a spinner while it loads and a back button.
/// Presented modally from the sign-in screens and the help page; it hides the floating transact
/// button while it is on screen. Every navigation inside the page is allowed; a page that fails
/// to load only stops the spinner.
class ChatViewController : public ui::ViewController, public ui::WebViewDelegate {
public:
    ChatViewController();
    ~ChatViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::WebView> myWebView { this, "myWebView" };
    ui::Outlet<ui::ActivityIndicatorView> myActivityIndicator { this, "myActivityIndicator" };

    void viewDidLoad() override;
    /// Hides the floating button and loads the chat page afresh.
    void viewWillAppear(bool animated) override;
    /// Shows the floating button again.
    void viewWillDisappear(bool animated) override;

    /// Loads the chat page with a 60-second time-out; nothing when its address is malformed.
    virtual void loadURLInWebView();
    /// The back button's action: dismisses the screen, animated.
    virtual void backBtnAction();

    bool shouldStartLoadWith(ui::WebView& webView, ui::URLRequest const& request, ui::WebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(ui::WebView& webView) override;
    void didFailLoadWithError(ui::WebView& webView, std::string const& error) override;

private:
    void stopActivityIndicator();
};

}

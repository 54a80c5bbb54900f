/*
 * Shows the chat page and ties the floating button and the page load to the screen's appearance.
 * Appearing hides the button and starts a load; disappearing brings the button back. The load
 * starts the spinner, and whichever delegate callback reports its end, success or failure, stops
 * it.
 */
#include "app/Modules/LoginAndRegistration/View/ChatViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Shell/ShellServices.h"
#include "platform/ui/ActivityIndicatorView.h"

namespace plenwick {

namespace {

constexpr double chatPageTimeout = 60;

}

ChatViewController::ChatViewController() = default;
ChatViewController::~ChatViewController() = default;

void ChatViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Set before the first viewWillAppear starts a load, as otherwise the callbacks that stop the
    // spinner would not arrive.
    myWebView->delegate = selfAs<ui::WebViewDelegate>();
}

void ChatViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setFloatingButtonShown(false);
    loadURLInWebView();
}

void ChatViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    setFloatingButtonShown(true);
}

void ChatViewController::loadURLInWebView()
{
    auto address = liveChatPageAddress();
    // Checked before the spinner starts: without a load no callback would come to stop it.
    if (!formsURL(address))
        return;
    myActivityIndicator->setHidden(false);
    myActivityIndicator->startAnimating();
    myWebView->loadRequest(ui::URLRequest(address, ui::URLRequestCachePolicy::UseProtocolCachePolicy, chatPageTimeout));
}

void ChatViewController::backBtnAction()
{
    dismiss(true);
}

bool ChatViewController::shouldStartLoadWith(ui::WebView&, ui::URLRequest const&, ui::WebViewNavigationType)
{
    return true;
}

void ChatViewController::webViewDidFinishLoad(ui::WebView&)
{
    stopActivityIndicator();
}

void ChatViewController::didFailLoadWithError(ui::WebView&, std::string const&)
{
    stopActivityIndicator();
}

void ChatViewController::stopActivityIndicator()
{
    myActivityIndicator->stopAnimating();
    myActivityIndicator->setHidden(true);
}

}

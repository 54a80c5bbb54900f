/*
 * Picks the terms document each time the page appears and loads it into the web view under a
 * running activity indicator. The presenter sets `termsFileName` and `transactionType` beforehand;
 * the web view then reports back as its delegate, and success and failure alike stop and hide the
 * indicator.
 */
#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"

#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/ServiceAddresses.h"
#include "platform/store/Bundle.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/URLRequest.h"

namespace plenwick {

namespace {

constexpr double termsPageTimeout = 60;

}

TermsWebViewController::TermsWebViewController() = default;
TermsWebViewController::~TermsWebViewController() = default;

void TermsWebViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    titleLbl->setText(store::localizedString("TERMS AND CONDITIONS"));
    // Set before `viewWillAppear` starts a load, so that its end is heard and the indicator can
    // stop.
    myWebView->delegate = selfAs<ui::WebViewDelegate>();
}

void TermsWebViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    myActivityIndicator->startAnimating();
    std::optional<std::string> url;
    // The type is tested first, so for instant redemption `termsFileName` is ignored whatever it
    // holds.
    if (transactionType == TransactType::instantRedeem) {
        url = onlineTermsPageAddress();
    } else if (auto path = store::Bundle::main().path(termsFileName, "html")) {
        url = "file://" + *path;
    }
    loadWebView(url);
}

void TermsWebViewController::loadWebView(std::optional<std::string> const& url)
{
    if (!url)
        return;
    myWebView->loadRequest(ui::URLRequest(*url, ui::URLRequestCachePolicy::UseProtocolCachePolicy, termsPageTimeout));
}

void TermsWebViewController::backBtnAction()
{
    dismiss(true);
}

void TermsWebViewController::webViewDidFinishLoad(ui::WebView&)
{
    myActivityIndicator->stopAnimating();
    myActivityIndicator->setHidden(true);
}

// The error text is dropped: the investor sees the indicator go, but no message.
void TermsWebViewController::didFailLoadWithError(ui::WebView&, std::string const&)
{
    myActivityIndicator->stopAnimating();
    myActivityIndicator->setHidden(true);
}

}

// TermsWebViewController.h - the terms document of a transaction kind, full screen.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
}

namespace plenwick {

class NavTitleLabel;

/// Shows a bundled HTML document, or for instant redemption the group's online terms page,
/// loaded again at every appearance. A missing document or a failed page leaves it empty.
class TermsWebViewController : public ui::ViewController, public ui::WebViewDelegate {
public:
    static constexpr char const* sipTermsFileName = "termsAndCondtion_SIP";
    static constexpr char const* transactionTermsFileName = "termcondition-init-transaction";

    TermsWebViewController();
    ~TermsWebViewController() override;

    ui::Outlet<NavTitleLabel> titleLbl { this, "titleLbl" };
    ui::Outlet<ui::WebView> myWebView { this, "myWebView" };
    ui::Outlet<ui::ActivityIndicatorView> myActivityIndicator { this, "myActivityIndicator" };
    /// The bundled document's base name (extension "html").
    std::string termsFileName;
    /// `instantRedeem` selects the online terms page.
    std::optional<TransactType> transactionType;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// Loads the address with a 60-second time-out; with none nothing loads.
    void loadWebView(std::optional<std::string> const& url);
    void backBtnAction();

    void webViewDidFinishLoad(ui::WebView& webView) override;
    void didFailLoadWithError(ui::WebView& webView, std::string const& error) override;
};

}

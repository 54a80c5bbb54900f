// FAQsViewController.h - the side menu's web-page screen: about us, help and support, FAQs.
#pragma once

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

/// Shows one web page under a header. The opener sets the three properties before the push.
class FAQsViewController : public ui::ViewController, public ui::WebViewDelegate {
public:
    FAQsViewController();
    ~FAQsViewController() override;

    /// Shown, localised, as the header.
    std::string headerTitle;
    /// True hides the bottom bar with the live-chat button (height 0); false shows it, 74 high.
    bool isHideBottomView = false;
    /// The page; when absent or no web address, the bundled "faq.html".
    std::optional<std::string> urlString;

    ui::Outlet<NavTitleLabel> headerLabel { this, "headerLabel" };
    ui::Outlet<ui::WebView> webView { this, "webView" };
    ui::Outlet<ui::View> bottomView { this, "bottomView" };
    ui::Outlet<ui::Button> chatButton { this, "chatButton" };
    /// Spins until the first page finishes or fails; later loads show none.
    ui::Outlet<ui::ActivityIndicatorView> myActivityIndicator { this, "myActivityIndicator" };

    void viewDidLoad() override;
    /// Loads the page (60-second time-out).
    void viewWillAppear(bool animated) override;
    void backButtonTapped();
    /// Presents the live chat on the navigation controller.
    void chatWithUsAction();

    void webViewDidFinishLoad(ui::WebView&) override;
    void didFailLoadWithError(ui::WebView&, std::string const& error) override;

    static constexpr double bottomViewHeight = 74;
};

}

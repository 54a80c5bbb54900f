// FAQsViewController.h - the side menu's web-page screen: about us, help and support, FAQs.
#pragma once

#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace plenwick {

class NavTitleLabel;

/// Shows one web page under a header. The opener sets the three properties before the push.
class FAQsViewController : public ui::ViewController {
public:
    FAQsViewController();
    ~FAQsViewController() override;

    /// Shown, localised, as the header.
    std::string headerTitle;
    /// True hides the bottom bar with the live-chat button (height 0); false shows it, 74 high.
    bool isHideBottomView = false;
    /// The page; when absent or no web address, the bundled "faq.html".
    std::optional<std::string> urlString;

    NavTitleLabel* headerLabel = nullptr;
    ui::WebView* webView = nullptr;
    ui::View* bottomView = nullptr;
    ui::Button* chatButton = nullptr;

    void viewDidLoad() override;
    /// Shows the floating transact button and loads the page (60-second time-out).
    void viewWillAppear(bool animated) override;
    void backButtonTapped();

    static constexpr double bottomViewHeight = 74;
};

}

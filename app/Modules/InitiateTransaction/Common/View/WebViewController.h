// WebViewController.h - a report from the investor API (the estimated exit load), full screen.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <memory>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Label;
}

namespace plenwick {

struct RawReply;

/// Posts the report request once, when the view loads, over the pinned session (the
/// investor's token, refreshed on a 401), and shows the reply. A reply that is not HTTP 200, or
/// not a PDF when `isPDF`, is not shown: "Oops!" says so and its OK closes the page.
class WebViewController : public ui::ViewController, public ui::WebViewDelegate {
public:
    WebViewController();
    ~WebViewController() override;

    ui::Outlet<ui::Label> titleLbl { this, "titleLbl" };
    ui::Outlet<ui::WebView> myWebView { this, "myWebView" };
    ui::Outlet<ui::ActivityIndicatorView> myActivityIndicator { this, "myActivityIndicator" };
    /// Localisation key of the title.
    std::string titleText;
    bool isPDF = false;
    /// The request's JSON body.
    Dict const& parameters() const { return *parameters_; }

    /// Sets the title key, the body and whether a PDF is expected; before the page shows.
    void updatedata(std::string const& title, Dict const& parameters, bool isPdf);

    void viewDidLoad() override;
    void loadURLInWebView();
    void backBtnAction();

    void webViewDidFinishLoad(ui::WebView& webView) override;
    void didFailLoadWithError(ui::WebView& webView, std::string const& error) override;

private:
    void showReply(RawReply const& reply, std::string const& address);
    void stopIndicator();
    void showFailureAlert();

    std::unique_ptr<Dict> parameters_;
    rx::DisposeBag disposeBag;
};

}

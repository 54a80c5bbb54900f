// PaymentWebViewController.h - the payment gateway's page of an online payment.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentInfoViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
}

namespace plenwick {

/// Sends the approved payment to the gateway once, when the view loads: a form post to the
/// common or the merchant address, or the payment link itself, chosen by the bank's gateway
/// vendor. A navigation whose path is the configured "HomePath" is not loaded: the payment is
/// over and the whole purchase flow is left. The opener sets the three properties first.
class PaymentWebViewController : public ui::ViewController, public ui::WebViewDelegate, public DataControllerProtocol {
public:
    PaymentWebViewController();
    ~PaymentWebViewController() override;

    ui::Outlet<ui::WebView> webView { this, "webView" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    /// The approval's payment link; empty text counts as none.
    std::optional<std::string> paymentWebLink;
    std::optional<PaymentType> paymentType;
    std::optional<PaymentInfoViewModel> paymentInfoViewModel;

    void viewDidLoad() override;
    /// Chooses and sends the first request.
    void paymentModeCondition();
    /// Posts "msg=<link>&hidRequestId=PGIME1000&hidOperation=ME100" to the gateway address.
    void loadHTML(std::string const& billdeskUrlStr);
    void backBtnAction();
    void cancel();

    bool shouldStartLoadWith(ui::WebView& webView, ui::URLRequest const& request, ui::WebViewNavigationType type) override;
    void webViewDidFinishLoad(ui::WebView& webView) override;
    void didFailLoadWithError(ui::WebView& webView, std::string const& error) override;

private:
    void stopIndicator();
};

/// The path of an absolute address, percent-decoded, without query or fragment and without a
/// trailing "/" (the root stays "/"); empty text when it has none.
std::string relativePath(std::string const& address);

}

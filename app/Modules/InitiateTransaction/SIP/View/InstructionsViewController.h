// InstructionsViewController.h - how to register the fund house as a biller for an approved
// e-mandate SIP.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <optional>
#include <string>

namespace plenwick {

/// Greets the investor, shows the SRN and, for an e-mandate with a net-banking address, a link
/// that opens that address outside the app. Name, SRN and address are escaped, so nothing from
/// the server or the profile can change the page. OK leaves the flow.
class InstructionsViewController : public ui::ViewController, public ui::WebViewDelegate {
public:
    InstructionsViewController();
    ~InstructionsViewController() override;

    ui::Outlet<ui::WebView> webViewOutlet { this, "webViewOutlet" };
    std::optional<std::string> srnNo;
    std::optional<PaymentInfoModel> paymentInfo;

    void viewDidLoad() override;
    void okAction();
    /// The page: 1,450 characters without name, SRN and link.
    std::string document() const;

    bool shouldStartLoadWith(ui::WebView&, ui::URLRequest const& request, ui::WebViewNavigationType) override;

private:
    void loadWebView();
};

}

/*
 * Runs the gateway step of an online payment in a web view. Loading the view picks a route from
 * the payment info: a form post for some vendors, a plain load of the link for another, and no
 * request otherwise. From then on the web view's callbacks drive the screen: a navigation to the
 * home path ends the flow, and a finished or failed load stops the spinner.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentWebViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Shell/CancelAction.h"
#include "platform/net/URLEncoding.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

namespace {

constexpr double gatewayTimeout = 60;

// An absent vendor equals none of the three names, so it needs no test of its own. The comparison
// is case-sensitive.
bool isPostingVendor(std::optional<std::string> const& vendor)
{
    return vendor == "BILLDESK" || vendor == "MASTERCARD" || vendor == "VISA";
}

}

// For example, a host followed by "/pay/home/?x=1" is cut at the "?" to "/pay/home/" and returned
// as "/pay/home". An address without "://" gives empty text.
std::string relativePath(std::string const& address)
{
    auto scheme = address.find("://");
    if (scheme == std::string::npos)
        return {};
    auto rest = address.substr(scheme + 3);
    // The query and fragment go before the first "/" is searched for, so a slash inside them is
    // not taken for the path. With neither present, end is npos and the whole text is kept.
    auto end = rest.find_first_of("?#");
    rest = rest.substr(0, end);
    auto slash = rest.find('/');
    if (slash == std::string::npos)
        return {};
    // Decoded only after the cut, so an encoded "%3F" stays part of the path instead of ending it.
    auto path = net::percentDecode(rest.substr(slash));
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

PaymentWebViewController::PaymentWebViewController() = default;
PaymentWebViewController::~PaymentWebViewController() = default;

void PaymentWebViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Set before the first request goes out, so its callbacks reach this screen.
    webView->delegate = selfAs<ui::WebViewDelegate>();
    paymentModeCondition();
}

void PaymentWebViewController::paymentModeCondition()
{
    if (!paymentInfoViewModel || !paymentInfoViewModel->paymentInfoModel)
        return;
    auto const& payment = *paymentInfoViewModel->paymentInfoModel;
    if (payment.paymentMode != "WEB")
        return;
    auto gateway = paymentGatewayAddress();
    if (isPostingVendor(payment.webMode)) {
        // Debit payments use the common address whatever the bank, and so does the bank code "NA".
        // An unset paymentType does not count as debit, so the bank code alone then decides.
        bool common = paymentType == PaymentType::debit || payment.bankCode == "NA";
        loadHTML(gateway + (common ? "/pgidsk/PGICommonGateway" : "/pgidsk/PGIMerchantRequestHandler"));
        return;
    }
    if (payment.webMode == "BILLJUNCTION") {
        // Checked before the spinner starts, so a link that cannot be loaded does not leave it
        // turning.
        if (!paymentWebLink || paymentWebLink->empty() || !formsURL(*paymentWebLink))
            return;
        activityIndicator->startAnimating();
        webView->loadRequest(ui::URLRequest(*paymentWebLink, ui::URLRequestCachePolicy::UseProtocolCachePolicy, gatewayTimeout));
    }
}

void PaymentWebViewController::loadHTML(std::string const& billdeskUrlStr)
{
    if (!paymentWebLink || paymentWebLink->empty() || !formsURL(billdeskUrlStr))
        return;
    // The link is the form value of "msg": encoded, so that an "&", "=", "+" or "%" in it
    // reaches the gateway as it was sent to us.
    ui::URLRequest request(billdeskUrlStr, ui::URLRequestCachePolicy::UseProtocolCachePolicy, gatewayTimeout);
    request.httpMethod = "POST";
    // Only the link is encoded; the "&" and "=" around it must stay bare, since they separate the
    // three form fields.
    request.httpBody = "msg=" + net::percentEncodeQueryComponent(*paymentWebLink) + "&hidRequestId=PGIME1000&hidOperation=ME100";
    request.setValue("application/x-www-form-urlencoded", "Content-Type");
    activityIndicator->startAnimating();
    webView->loadRequest(std::move(request));
}

void PaymentWebViewController::backBtnAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void PaymentWebViewController::cancel()
{
    leaveFlow(*this);
}

bool PaymentWebViewController::shouldStartLoadWith(ui::WebView&, ui::URLRequest const& request, ui::WebViewNavigationType)
{
    if (request.url.empty())
        return true;
    // Only the paths are compared, so a query added to the home address does not prevent the
    // match.
    if (relativePath(request.url) != paymentHomePath())
        return true;
    // The flow is left from inside the callback, and returning false then keeps the web view from
    // loading the home page itself.
    cancel();
    return false;
}

void PaymentWebViewController::webViewDidFinishLoad(ui::WebView&)
{
    stopIndicator();
}

void PaymentWebViewController::didFailLoadWithError(ui::WebView&, std::string const&)
{
    stopIndicator();
}

void PaymentWebViewController::stopIndicator()
{
    activityIndicator->stopAnimating();
    activityIndicator->setHidden(true);
}

}

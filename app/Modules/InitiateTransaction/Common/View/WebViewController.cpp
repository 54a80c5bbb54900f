/*
 * Posts the given parameters to the exit load endpoint and shows the returned document in a web
 * view. The opener calls updatedata first, since viewDidLoad reads the title and starts the
 * request at once. The reply is checked for status and, when a PDF is expected, for media type;
 * then it is either loaded or replaced by a failure alert. The spinner runs from the request until
 * the web view finishes or fails, or until the reply is rejected.
 */
#include "app/Modules/InitiateTransaction/Common/View/WebViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

namespace {

constexpr double reportTimeout = 60;

/// The media type of a "Content-Type" value, without parameters, in lower case.
std::string mediaType(std::string const& contentType)
{
    // Without a semicolon find gives npos and the whole value is kept. " Application/PDF ;
    // charset=x" is cut to " Application/PDF ", trimmed, and returned as "application/pdf".
    auto type = contentType.substr(0, contentType.find(';'));
    auto first = type.find_first_not_of(" \t");
    auto last = type.find_last_not_of(" \t");
    // The check for an all-blank value is needed because substr throws when its start is npos.
    type = first == std::string::npos ? std::string() : type.substr(first, last - first + 1);
    // Taking the character as unsigned keeps bytes above 127 from reaching tolower as negative
    // values, which is undefined behaviour.
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

/// The "charset" parameter of a "Content-Type" value, if any.
std::string charset(std::string const& contentType)
{
    auto at = contentType.find("charset=");
    if (at == std::string::npos)
        return {};
    // Skips the 8 characters of "charset=", so "application/json;charset=UTF-8" gives "UTF-8"; a
    // further parameter after a semicolon is dropped.
    auto value = contentType.substr(at + 8);
    return value.substr(0, value.find(';'));
}

}

// Starting with an empty object keeps the pointer non-null, so updatedata can assign through it
// and the request can read it even if no parameters were given.
WebViewController::WebViewController()
    : parameters_(std::make_unique<Dict>(Dict::object()))
{
}

WebViewController::~WebViewController() = default;

// Has to run before the view loads; the title and the request are not refreshed by a later call.
void WebViewController::updatedata(std::string const& title, Dict const& parameters, bool isPdf)
{
    titleText = title;
    *parameters_ = parameters;
    isPDF = isPdf;
}

void WebViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    titleLbl->setText(store::localizedString(titleText));
    myWebView->delegate = selfAs<ui::WebViewDelegate>();
    loadURLInWebView();
}

void WebViewController::loadURLInWebView()
{
    auto address = baseDataController().url(EndPointUrl::exitLoad);
    // An address that does not form a URL ends here, before the spinner starts and before a
    // request is made.
    if (!formsURL(address))
        return;
    myActivityIndicator->startAnimating();
    APIRequest request { .endPoint = EndPointUrl::exitLoad,
        .method = RequestMethod::post,
        .parameters = *parameters_,
        .encoding = RequestEncoding::JSONEncoding,
        .extraHeaders = { { "Content-Type", "application/json;charset=UTF-8" } } };
    baseDataController().rawRequest(request, reportTimeout)
        .subscribe([this, address](RawReply const& reply) { showReply(reply, address); })
        .disposed(disposeBag);
}

void WebViewController::showReply(RawReply const& reply, std::string const& address)
{
    auto type = mediaType(reply.contentType);
    // Only the report itself is shown: a server's error page is no report.
    bool isReport = reply.status == 200 && (!isPDF || type == "application/pdf");
    // With isPDF set, a 200 reply of type "text/html" is rejected, while
    // "application/pdf;charset=UTF-8" passes because mediaType removes the parameter. Without
    // isPDF the status alone decides.
    if (!isReport) {
        stopIndicator();
        showFailureAlert();
        return;
    }
    // The spinner is left running here; the web view's delegate callbacks stop it when loading
    // ends.
    myWebView->load(reply.data, type, charset(reply.contentType), address);
}

void WebViewController::showFailureAlert()
{
    auto alert = std::make_shared<ui::AlertController>(store::localizedString("Oops!"),
        store::localizedString(genericFailureMessage), ui::AlertControllerStyle::Alert);
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("OK"), ui::AlertActionStyle::Default,
        [weak = weak_from_this()](ui::AlertAction&) {
            auto self = weak.lock();
            if (!self)
                return;
            // A screen inside a navigation stack is popped, and one presented on its own is
            // dismissed.
            if (auto* navigation = self->navigationController())
                navigation->popViewController(true);
            else
                self->dismiss(true);
        }));
    present(alert, true);
}

void WebViewController::backBtnAction()
{
    dismiss(true);
}

void WebViewController::stopIndicator()
{
    myActivityIndicator->stopAnimating();
    myActivityIndicator->setHidden(true);
}

void WebViewController::webViewDidFinishLoad(ui::WebView&)
{
    stopIndicator();
}

// A failed load only stops the spinner, with no alert; the alert is kept for replies rejected in
// showReply.
void WebViewController::didFailLoadWithError(ui::WebView&, std::string const&)
{
    stopIndicator();
}

}

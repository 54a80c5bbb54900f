/*
 * Shows a web page on registering the SIP with the bank and decides what happens when its link is
 * followed. The page is built once, as the view loads, from the shared profile, srnNo and
 * paymentInfo, so the last two must be set before then. A load that contains the net-banking
 * address is stopped in the web view and opened through the application instead; other loads go
 * ahead.
 */
#include "app/Modules/InitiateTransaction/SIP/View/InstructionsViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/Application.h"

namespace plenwick {

namespace {

// Works in one pass over the input, so the & of an added entity is not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". Bytes of multi-byte characters pass through unchanged.
std::string escapeHtml(std::string const& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        // Needed because the address stands inside a double-quoted href, which a bare quote would
        // end.
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Begins by closing the SRN paragraph and ends by closing the div and body that document() opens,
// so the two texts must change together.
constexpr char const* closingBlock = " </p><p><strong>Here is how you can quickly register ZORV Mutual Fund as a biller to your net "
                                     "banking account</strong></p>"
                                     "<p>In order to complete SIP registration, investor should either click on the \"Register SIP "
                                     "with bank\" button or log on to his/her registered banking net banking facility and register "
                                     "for auto debit instruction for SIP instalment. We recommend investors to select the auto "
                                     "payment option.</p>"
                                     "<ol><li>Please select ZORV Mutual Fund as biller.</li>"
                                     "<li>Please input the SIP Registration Number (SRN) in the field requesting the Biller "
                                     "Reference Number.</li>"
                                     "<li>Please complete your SIP registration with your bank within 1 day from today. The SRN will "
                                     "be invalid if the registration on your bank's website is not completed within the specified "
                                     "period.</li>"
                                     "<li>If the SIP registration with your bank is not completed by you, units created in your folio "
                                     "for the aforesaid SIP, if any, will be reversed.</li>"
                                     "<li>Investors will not hold ZORV Mutual Fund / ZORV Asset Management Company Limited, its "
                                     "registrars and other service providers responsible if the transaction is delayed or not "
                                     "effected or the Investor's bank account is debited in advance or after the specific SIP date "
                                     "due to local holidays or any other reason.</li>"
                                     "</ol></div></body></html>";

}

InstructionsViewController::InstructionsViewController() = default;
InstructionsViewController::~InstructionsViewController() = default;

void InstructionsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Set before the load, so the delegate is in place for the first navigation.
    webViewOutlet->delegate = selfAs<ui::WebViewDelegate>();
    loadWebView();
}

std::string InstructionsViewController::document() const
{
    auto const& profile = ProfileSharedManager::shared().profileInvestorViewModel;
    // Without a profile the greeting has no name, and the page is still shown.
    std::string name = profile ? profile->fullName() : std::string();
    std::string link;
    // An absent payment mode compares unequal to "EC", so it gives no link, just as "OTM" does.
    if (paymentInfo && paymentInfo->paymentMode == std::optional<std::string>("EC") && paymentInfo->netBankingUrl
        && !paymentInfo->netBankingUrl->empty())
        link = "<a href=\"" + escapeHtml(*paymentInfo->netBankingUrl) + "\">Please click here for SRN registration</a>";
    return "<html><body><div><h3></p><p><span>DEAR</span> " + escapeHtml(name)
        + " </h3><p>Thank you for providing bank details. Please add ZORV Mutual Fund as a biller to your bank account</p><p>SRN "
          "No. for your SIP: "
        + escapeHtml(srnNo.value_or("")) + " " + link + closingBlock;
}

void InstructionsViewController::loadWebView()
{
    webViewOutlet->loadHTMLString(document());
}

bool InstructionsViewController::shouldStartLoadWith(ui::WebView&, ui::URLRequest const& request, ui::WebViewNavigationType)
{
    // The unescaped address is compared, since the web view decodes the href's &amp; back to &
    // before it makes the request.
    auto target = paymentInfo ? paymentInfo->netBankingUrl.value_or("") : std::string();
    // The empty test must come first: find of an empty text matches at 0, so without it every load
    // would be stopped, the page's own included.
    if (target.empty() || request.url.find(target) == std::string::npos)
        return true;
    // An address that formsURL rejects is not opened, and its load is still stopped.
    if (formsURL(target))
        ui::Application::shared().open(target);
    return false;
}

void InstructionsViewController::okAction()
{
    leaveFlow(*this);
}

}

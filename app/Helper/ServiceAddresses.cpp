/*
 * Looks up each outside address in the main bundle's settings, with a built-in text to fall back
 * on, and checks whether a text has the shape of an address. The lookups go through setting() on
 * every call and cache nothing; formsURL() works on its argument alone.
 */
#include "app/Helper/ServiceAddresses.h"

#include "platform/store/Bundle.h"

namespace plenwick {

namespace {

std::string setting(char const* key, char const* fallback)
{
    auto value = store::Bundle::main().string(key);
    // A setting that is present but empty counts as absent.
    return value && !value->empty() ? *value : fallback;
}

}

std::string serviceEmailAddress()
{
    return setting("ServiceEmail", "investorcare@zorvmf.example");
}

std::string serviceTollFreeNumber()
{
    return setting("ServiceTollFreeNumber", "18002090000");
}

std::string liveChatPageAddress()
{
    return setting("LiveChatURL", "https://chat.zorvmf.example/popout?property=plenwick-investors");
}

std::string appStorePageAddress()
{
    return setting("AppStoreURL", "https://apps.zorvmf.example/plenwick-investors");
}

std::string paymentGatewayAddress()
{
    return setting("PaymentGatewayURL", "https://pgi.zorvmf.example");
}

std::string groupWebSiteAddress()
{
    return setting("WebSiteURL", "https://www.zorvmf.example");
}

std::string navAddendumDocumentAddress()
{
    return setting("FileHostURL", "https://files.zorvmf.example")
        + "/s3fs-public/addenda-reports/319%20Applicability%20of%20NAV%20-%20November%2029%2C%202010.pdf";
}

std::string onlineTermsPageAddress()
{
    // The inner text is a temporary that lives to the end of this statement, so its c_str() stays
    // valid while setting() copies from it.
    return setting("TermsWebSiteURL", groupWebSiteAddress().c_str()) + "/information/terms-and-conditions/308";
}

bool formsURL(std::string_view address)
{
    auto colon = address.find(':');
    // Refuses "abc" (no colon), ":x" (no scheme) and "tel:" (colon at 3, size 4, nothing after
    // it).
    if (colon == 0 || colon == std::string_view::npos || colon + 1 >= address.size())
        return false;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(address[0]))
        return false;
    for (char c : address.substr(0, colon)) {
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    // Characters an address may hold unescaped (RFC 3986), and '%' for escapes.
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    for (char c : address.substr(colon + 1)) {
        bool alphanumeric = isLetter(c) || (c >= '0' && c <= '9');
        if (!alphanumeric && allowed.find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

}

// ServiceAddresses.h - the outside addresses the app hands over to: mail, phone, chat, store.
#pragma once

#include <string>
#include <string_view>

namespace plenwick {

/// Each is a bundle setting when the deployment gives one (text), else the group's default.

/// The service desk's mail address ("ServiceEmail"): the one recipient of the contact mail.
std::string serviceEmailAddress();
/// The service desk's toll-free number ("ServiceTollFreeNumber"), dialled as "tel://" + number.
std::string serviceTollFreeNumber();
/// The live-chat widget's pop-out page ("LiveChatURL").
std::string liveChatPageAddress();
/// The app's page in the store ("AppStoreURL"), opened by the update alert.
std::string appStorePageAddress();
/// The group's public web site ("WebSiteURL"), without a trailing "/": the side menu's about-us
/// and contact pages are paths on it.
std::string groupWebSiteAddress();
/// The addendum on the uniform cut-off timing for the NAV of liquid schemes, a PDF on the
/// group's public file host ("FileHostURL", without a trailing "/").
std::string navAddendumDocumentAddress();
/// The online terms page of instant redemption, on the group's public web site ("TermsWebSiteURL",
/// else "WebSiteURL").
std::string onlineTermsPageAddress();

/// The payment gateway's host ("PaymentGatewayURL", without a trailing "/"); the gateway's
/// form addresses are paths on it.
std::string paymentGatewayAddress();

/// Whether `address` reads as an address: a scheme ("tel", "https"…) and ':', then at least one
/// character, and no blank, control character or other character an address never holds.
bool formsURL(std::string_view address);

}

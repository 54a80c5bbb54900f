// Routes.h - the endpoints each feature adds to the stand-in server.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>

namespace server {

class StandInServer;
struct Request;
struct Response;

/// Adds every feature's endpoints; the server calls it once, when it is made.
void addFeatureRoutes(StandInServer& server);

/// Sign-out of the investor session: "/logout".
void addSessionRoutes(StandInServer& server);

/// Self-registration: the carousel's pictures ("/carousel/images") and the PAN check.
void addRegistrationRoutes(StandInServer& server);
/// Where the client reached this server ("https://localhost:8443"): every address the server
/// builds from a request starts here, so that the pictures and pages it names are on the host the
/// app is configured for (and get the app's token). A Host that is not a name or an IP literal
/// with an optional port gives the server's own address instead.
std::string ownOrigin(StandInServer& server, Request const& request);

/// Account recovery over the user store: forgotten user ID and password (with the reset),
/// unlocking a user ID, forgotten folios; and the control request that locks a user.
void addRecoveryRoutes(StandInServer& server);

/// The sign-in road: first sign-in, login OTPs, the second factor and the device PIN.
void addSignInRoutes(StandInServer& server);

/// The signed-in investor's profile ("/profile") and the folios mapped to the user ID.
void addProfileRoutes(StandInServer& server);
/// The profile tab's servicing: "/basicProfile", contact changes with their OTPs, the password,
/// the picture ("/profile/upload/logo", served back under "/profile/logo/files/"), FATCA entries,
/// and a mapped folio's details, KYC, FATCA status, contacts, IFSC codes and payout mechanisms.
void addProfileServicingRoutes(StandInServer& server);

/// The transaction flows' lookups: folios, schemes, holdings, scheme types, payout banks,
/// EUINs and previous distributors.
void addTransactionLookupRoutes(StandInServer& server);
/// The investor's transactions: "/makeFavouriteTransaction/<id>" over the transaction store,
/// and the exit-load report "/statement/exitLoad" (a PDF, or an HTML error page).
void addTransactionRoutes(StandInServer& server);

/// A new investor's first folio: the unfinished folio ("/folio/newInvestorFolio",
/// "/folio/saveFolio"), its submission ("/folio/createNewFolio"), the reference lists and the
/// cheque-leaf upload, served back under "/folio/chequeLeaf/files/".
void addFolioCreationRoutes(StandInServer& server);

/// Pages of the group's public web and file hosts the app opens: the online terms of instant
/// redemption and the NAV addendum.
void addPublicPageRoutes(StandInServer& server);
/// The group's public web site the app links to ("WebSiteURL"): about us, contact us and the
/// seven learning pages.
void addWebSiteRoutes(StandInServer& server);

/// The purchase flow: scheme rules, save and approve, payment banks, TPV accounts, mandates,
/// the UPI check, and the stand-in payment gateway ("/pgidsk/...") with the return page.
void addPurchaseRoutes(StandInServer& server);
/// The redemption flow: limits ("/schemeValidation/redemption"), save and approve.
void addRedemptionRoutes(StandInServer& server);
/// The switch flow: limits in a folio ("/schemeValidation/switch"), save and approve.
void addSwitchRoutes(StandInServer& server);
/// Instant redemption: the eligible folios, each folio's schemes and banks, and the approval.
void addInstantRedemptionRoutes(StandInServer& server);
/// The flex-index plan: "/validation/flexIndex" (a source scheme's limits in a folio), its save
/// and its registration over the transaction store.
void addFlexIndexRoutes(StandInServer& server);
/// The SIP flow: the scheme's SIP rules, save and approve, the investor's own e-mandate banks
/// ("/bank/list/sip") and the scheme's non-business dates ("/nonBusinessDate?schemeCode=").
void addSipRoutes(StandInServer& server);
/// The investor's folio numbers ("/folio/list"), pages of holdings ("/folio/portfolio") and
/// latest notifications ("/notification/latest"), and the dashboard's investment and
/// transaction snapshots.
void addPortfolioRoutes(StandInServer& server);

/// The transaction history ("/transaction/list", "/transaction/summary") and the statements
/// sent by e-mail ("/statement/accountStatement", "capitalGain", "balanceConfirmation", "dividend").
void addHistoryRoutes(StandInServer& server);
/// The dashboard's counts of the investor's transactions of the last fifteen days, by status:
/// each the length of the history that status's tile opens.
Dict transactionSnapshot(StandInServer& server, std::string const& userId);
/// A statement request's e-mail form ({"commonReportCO": {"docDestination": "email"}}): the
/// server's message, or a failure for a folio that is not the investor's (or none, when
/// `folioRequired`).
Response mailStatement(StandInServer& server, Request const& request, std::string const& userId, bool folioRequired);

/// The systematic corner: pages of plans by type and status, a plan's cancellation summary and
/// its cancellation; "/__control/systematic-corner" inflates the count.
void addSystematicCornerRoutes(StandInServer& server);
/// The change of a scheme's dividend option ("/folio/reinvest/folio/list",
/// "/<folio>/scheme/reinvest", "/transaction/reinvest") and rollovers ("/rollover/applicable",
/// "/rollover/get/all", "/rollover/create"), over "dividendRollover.json".
void addDividendRolloverRoutes(StandInServer& server);
/// STP and flex STP: target limits, save and approve (`fixtures/stp.json`).
void addSTPRoutes(StandInServer& server);
/// SWP: scheme limits, save and approve (`fixtures/swp.json`).
void addSWPRoutes(StandInServer& server);

/// DTP: target properties, save and approve (`fixtures/dtp.json`).
void addDTPRoutes(StandInServer& server);

/// The app's configuration: "/mobile/config/details" (the store's current version).
void addVersionRoutes(StandInServer& server);
/// Unfinished transactions and drafted folios (savedItems.json).
void addSavedItemsRoutes(StandInServer& server);

}

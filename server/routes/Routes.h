// Routes.h - the endpoints each feature adds to the stand-in server.
#pragma once

namespace server {

class StandInServer;

/// Adds every feature's endpoints; the server calls it once, when it is made.
void addFeatureRoutes(StandInServer& server);

/// Sign-out of the investor session: "/logout".
void addSessionRoutes(StandInServer& server);

/// Self-registration: the carousel's pictures ("/carousel/images") and the PAN check.
void addRegistrationRoutes(StandInServer& server);

/// Account recovery over the user store: forgotten user ID and password (with the reset),
/// unlocking a user ID, forgotten folios; and the control request that locks a user.
void addRecoveryRoutes(StandInServer& server);

/// The sign-in road: first sign-in, login OTPs, the second factor and the device PIN.
void addSignInRoutes(StandInServer& server);

/// The signed-in investor's profile ("/profile") and the folios mapped to the user ID.
void addProfileRoutes(StandInServer& server);

/// The transaction flows' lookups: folios, schemes, holdings, scheme types, payout banks,
/// EUINs and previous distributors.
void addTransactionLookupRoutes(StandInServer& server);
/// The investor's transactions: "/makeFavouriteTransaction/<id>" over the transaction store,
/// and the exit-load report "/statement/exitLoad" (a PDF, or an HTML error page).
void addTransactionRoutes(StandInServer& server);

/// Pages of the group's public web and file hosts the app opens: the online terms of instant
/// redemption and the NAV addendum.
void addPublicPageRoutes(StandInServer& server);

/// The app's configuration: "/mobile/config/details" (the store's current version).
void addVersionRoutes(StandInServer& server);

}

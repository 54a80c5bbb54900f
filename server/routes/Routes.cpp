// Routes.cpp - one line per feature's endpoints.
#include "server/routes/Routes.h"

namespace server {

// Passes the one server to each feature's function in turn, and each adds its own endpoints to
// that server's router. Nothing is returned or kept here. A new feature needs its declaration in
// Routes.h and a call in this list, or its endpoints are not added.
void addFeatureRoutes(StandInServer& server)
{
    addSessionRoutes(server);
    addRegistrationRoutes(server);
    addVersionRoutes(server);
    addSignInRoutes(server);
    addRecoveryRoutes(server);
    addProfileRoutes(server);
    addProfileServicingRoutes(server);
    addTransactionLookupRoutes(server);
    addTransactionRoutes(server);
    addFolioCreationRoutes(server);
    addPurchaseRoutes(server);
    addRedemptionRoutes(server);
    addSwitchRoutes(server);
    addInstantRedemptionRoutes(server);
    addFlexIndexRoutes(server);
    addSipRoutes(server);
    addPortfolioRoutes(server);
    addSystematicCornerRoutes(server);
    addSTPRoutes(server);
    addDTPRoutes(server);
    addSWPRoutes(server);
    addHistoryRoutes(server);
    addPublicPageRoutes(server);
    addWebSiteRoutes(server);
    addDividendRolloverRoutes(server);
    addSavedItemsRoutes(server);
}

}

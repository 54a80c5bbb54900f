// Routes.cpp - one line per feature's endpoints.
#include "server/routes/Routes.h"

namespace server {

void addFeatureRoutes(StandInServer& server)
{
    addSessionRoutes(server);
    addRegistrationRoutes(server);
    addVersionRoutes(server);
    addSignInRoutes(server);
    addRecoveryRoutes(server);
    addProfileRoutes(server);
    addTransactionLookupRoutes(server);
    addTransactionRoutes(server);
    addPublicPageRoutes(server);
}

}

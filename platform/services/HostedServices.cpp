// HostedServices.cpp - the realtime database from the bundle settings.
#include "platform/services/HostedServices.h"

#include "platform/services/RealtimeDatabaseClient.h"
#include "platform/store/Bundle.h"

namespace services {

void HostedServices::configure(store::Bundle const& bundle)
{
    // The first database set wins: a repeated call changes nothing, and a test must set its own
    // before this runs.
    if (RealtimeDatabase::database())
        return;
    // Without a client the shared database stays unset, so a later call can still set one.
    if (auto client = RealtimeDatabaseClient::fromBundle(bundle))
        RealtimeDatabase::setDatabase(std::move(client));
}

void HostedServices::configure()
{
    configure(store::Bundle::main());
}

}

// HostedServices.h - starts the hosted-services kit from the app's bundle.
#pragma once

namespace store {
class Bundle;
}

namespace services {

/// Stands in for the hosted-services kit's start-up (configure()).
class HostedServices {
public:
    /// Makes the realtime-database client of the bundle's settings the shared database, unless
    /// one (a test's fake, say) is set already. Without "RealtimeDatabaseURL" there is none,
    /// and no value event ever arrives.
    static void configure(store::Bundle const& bundle);
    /// The same with the main bundle.
    static void configure();
};

}

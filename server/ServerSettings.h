// ServerSettings.h - what the stand-in server takes from the app's bundle settings.
#pragma once

#include "server/ApiPaths.h"

#include <string>

namespace server {

/// The pieces both ends must agree on: base paths, the client credential, the pinned
/// certificate's name.
struct ServerSettings {
    ApiPaths paths;
    std::string clientCredential;
    std::string certificateName = "plenwick-server";
    /// The port of "HostURI" ("localhost:8443"); 0 when it names none.
    int port = 0;

    /// Reads the bundle settings at `configPath` (empty: the app's own). Missing pieces keep
    /// their defaults; the client credential may come from the environment as for the app.
    static ServerSettings load(std::string const& configPath);
};

}

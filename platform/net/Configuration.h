// Configuration.h - how a session behaves: time-outs, trust, headers.
#pragma once

#include "platform/net/Headers.h"

#include <cstdint>
#include <map>
#include <string>

namespace net {

/// A session's settings. Every session is ephemeral: no cookies, no cache, no stored
/// credentials, whatever the configuration says.
struct Configuration {
    /// Seconds an exchange may go without receiving or sending data (connecting included).
    double requestTimeout = 60;
    /// Seconds a whole exchange may take.
    double resourceTimeout = 7 * 24 * 3600;
    /// Sent with every request that does not set the field itself.
    Headers additionalHeaders = defaultHeaders();
    /// Host → DER certificate. A connection to such a host is trusted only if its chain verifies,
    /// the chain is valid for the host name, and one of the server's certificates equals these
    /// bytes. A key may be "host" or "host:port". Other hosts get the default trust.
    std::map<std::string, std::string> pinnedCertificates;
    /// PEM certificates trusted in addition to the system's (the stand-in server's own);
    /// empty: the system's only.
    std::string caFile;
    /// Set when the trust this session needs cannot be built (a pinned certificate that cannot
    /// be read): the transport fails every request as a server-trust failure and sends nothing.
    /// Like the pins, only the real transport reads it.
    bool refusesEveryRequest = false;
    /// Multipart forms up to this many bytes are built in memory, larger ones in a temporary file.
    uint64_t multipartMemoryThreshold = 10'485'760;

    /// The header set every session starts with: accepted encodings and language.
    static Headers defaultHeaders();
};

}

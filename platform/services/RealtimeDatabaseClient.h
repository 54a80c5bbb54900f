// RealtimeDatabaseClient.h - the realtime database over a server-sent-events stream.
#pragma once

#include "platform/services/RealtimeDatabase.h"

#include <chrono>
#include <memory>
#include <string>

namespace store {
class Bundle;
}

namespace services {

/// Subscribes to an event stream whose every event carries the root's whole JSON, on a worker
/// thread of its own, and hands each new root to the observers on the main queue.
/// A dropped or refused connection is tried again after 0.5 s, doubling to 10 s at most; a
/// root equal to the last one delivered (as after a reconnect) is not delivered again.
class RealtimeDatabaseClient final : public RealtimeDatabase {
public:
    struct Options {
        /// The stream's address ("https://localhost:8443/realtime/root").
        std::string url {};
        /// A certificate (PEM or DER file) trusted in addition to the system's: the stand-in
        /// server's own. Empty: the system's trust only.
        std::string trustedCertificateFile {};
        std::chrono::milliseconds firstRetryDelay { 500 };
        std::chrono::milliseconds longestRetryDelay { 10'000 };
        /// A connection that receives nothing (not even a keep-alive comment) this long is dropped.
        std::chrono::seconds silenceTimeout { 30 };
    };

    /// Reads "RealtimeDatabaseURL" from the bundle settings and trusts the resource named by
    /// "CertificateName" with the extension "cer" when there is one. Nothing without a URL.
    static std::unique_ptr<RealtimeDatabaseClient> fromBundle(store::Bundle const& bundle);

    explicit RealtimeDatabaseClient(Options options);
    /// Stops the worker at once, even while it connects or reads a stream; only a host name
    /// still being looked up is waited for.
    ~RealtimeDatabaseClient() override;

    /// Connects on the first observation; a known root reaches the new observer on a later
    /// turn of the main queue.
    Handle observeRoot(Observer observer) override;
    void removeObserver(Handle handle) override;

    /// How many connections have delivered at least one event (tests watch reconnects).
    int connectionCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}

// StandInServer.h - the local investor server the demo and the integration tests talk to.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// What a route answers for a message its fixture lacks.
inline constexpr char const* missingMessageText = "Something went wrong. Please try again.";

class Control;
class FolioBankStore;
class FolioDraftStore;
class HoldingStore;
class PictureStore;
class Router;
class TokenStore;
class TransactionStore;
class UserStore;
struct ApiPaths;
struct Request;
struct Response;

/// A loopback HTTPS server (plain HTTP on request) that speaks the investor API from fixtures.
/// Features add endpoints through `router()`; tests steer it through `control()`.
/// `stop()` then `start()` serves again on the same port with the same state (tokens,
/// realtime root, log), as a restarted server would.
class StandInServer {
public:
    struct Options {
        bool https = true;
        /// Where the certificate and key are kept; empty: a fresh temporary folder.
        std::string dataDir {};
        /// 0: a free port (kept for later restarts).
        int port = 0;
        std::string host = "127.0.0.1";
        /// Bundle settings for the base paths, the client credential and the certificate's
        /// name; empty: the app's own bundle settings.
        std::string configPath {};
        /// The fixtures folder; empty: the source tree's server/fixtures.
        std::string fixturesDir {};
        std::chrono::seconds accessTokenLifetime { 300 };
        std::chrono::seconds refreshTokenLifetime { 24 * 3600 };
        /// Prints one line per request (method and path only).
        bool printRequests = false;
        /// How long a kept connection may stay idle between requests before the server closes it.
        std::chrono::milliseconds keepAliveTimeout { 2000 };
        /// The time each phase of a connection has: the TLS handshake from the accept, a
        /// connection's request heads all together, and a body or a reply. A body goes on while
        /// each such stretch moves `minimumRate` bytes a second; a reply while its reader's average
        /// since it began keeps to that rate (this time a grace at the start) and its last step is
        /// at most two phases back.
        std::chrono::milliseconds phaseTimeout { 5000 };
        /// Bytes a second: a body or reply that slows below this is cut, however far it got.
        std::size_t minimumRate = 1024;
        /// What one investor's pictures (profile picture, cheque leaves) may take together: a few
        /// of the largest. An upload past it is refused.
        std::size_t pictureBytesPerInvestor = 32 * 1024 * 1024;
        /// The folios one investor keeps here, saved and made together. Each made one holds its
        /// details and one cheque leaf for good, so this bounds what made folios hold.
        std::size_t foliosPerInvestor = 10;
        /// The saved (unapproved) transactions one investor keeps here; a save that would start
        /// one more is refused.
        std::size_t savedTransactionsPerInvestor = 50;
        /// The server's day; none: the wall clock's (UTC). Tests pin it so that what is judged
        /// against today (a mandate's expiry, a plan's status) does not change with the date.
        std::optional<std::chrono::sys_days> today {};
        /// Realtime event streams open at once, each on a thread of its own (not a worker's); one
        /// more closes the oldest and takes its thread, so that no new client is shut out.
        int maxEventStreams = 64;
        /// Runs before each event stream's thread is made; tests throw std::system_error from it
        /// to act out a system out of threads.
        std::function<void()> beforeStreamThread {};
    };

    explicit StandInServer(Options options);
    ~StandInServer();
    StandInServer(StandInServer const&) = delete;
    StandInServer& operator=(StandInServer const&) = delete;

    /// Binds and serves on a background thread; returns once the port accepts connections.
    /// Throws std::runtime_error when the port cannot be bound.
    void start();
    /// Stops serving and waits for open connections (event streams included) to end.
    void stop();
    bool isRunning() const;

    int port() const;
    /// "https://127.0.0.1:PORT" (or http), without a trailing slash.
    std::string baseUrl() const;
    /// The certificate in DER form: the file the app pins.
    std::string certificateDerPath() const;
    /// The certificate in PEM form: the CA file a client trusts.
    std::string certificatePemPath() const;
    std::string dataDir() const;

    /// The realtime-database root's event stream: each event carries the whole root as JSON.
    std::string realtimeUrl() const;

    Control& control();
    Router& router();
    /// The routes under "/__control/" (no token, and not recorded in the request log).
    Router& controlRouter();
    TokenStore& tokens();
    /// The investors' transactions: saved, approved, favourites.
    TransactionStore& transactions();
    /// The investors' drafted folios: saved and not yet submitted, and the folios made of them.
    FolioDraftStore& folioDrafts();
    FolioDraftStore const& folioDrafts() const;
    /// Every folio's payout banks: the one list the routes that name a folio's banks read.
    FolioBankStore& folioBanks();
    FolioBankStore const& folioBanks() const;
    /// Every folio's holdings: the one record the holdings lists, the dashboard, the flows and the
    /// folio details read; the approvals that take units take them here.
    HoldingStore& holdings();
    HoldingStore const& holdings() const;
    /// The investors with a user ID, seeded from the fixtures when the server is made.
    UserStore& users();
    UserStore const& users() const;
    /// The pictures investors uploaded (profile pictures, cheque leaves), each kept while a
    /// profile, a draft or a folio names it.
    PictureStore& pictures();
    ApiPaths const& paths() const;
    /// The server's day (`Options::today`): the one today every route and store reads.
    std::chrono::sys_days today() const;

    /// Serves another grant type at the token endpoint. The client credential has been checked
    /// before the handler runs; "refresh_token" is built in.
    void addTokenGrant(std::string grantType, std::function<Response(Request const&)> handler);
    /// A handler that answers 401 unless the request carries a valid bearer token, and
    /// otherwise runs `handler` with the token's user id.
    std::function<Response(Request const&)> requireBearer(
        std::function<Response(Request const&, std::string const& userId)> handler);
    /// A JSON file of the fixtures folder (cached); null when absent or unreadable.
    Dict fixture(std::string const& fileName) const;
    /// The bytes of a fixture file (a picture, say), `fileName` relative to the fixtures folder
    /// and never leaving it; nothing when absent or unreadable.
    std::optional<std::string> fixtureBytes(std::string const& fileName) const;

    /// The text a route answers under `key`: the fixture file's "messages" member of that name,
    /// else its top-level one. A key with no text is a fault of the fixtures: it is noted
    /// (`missingMessages`) and answered with `missingMessageText`, never with the key itself.
    std::string message(std::string const& fileName, std::string_view key) const;
    /// "file.json: key" for each key asked of `message` that had no text, in the order asked.
    std::vector<std::string> missingMessages() const;

private:
    void endFirstSignInPastTheMappedFolios(Request const& request, std::string const& userId);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}

// Control.h - what tests and the demo change in a running stand-in server.
#pragma once

#include "platform/json/Dict.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

class RealtimeRoot;
class TokenStore;
struct Request;

/// A received request as the log keeps it: secrets masked.
struct LoggedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::optional<std::string> header(std::string const& name) const;
    Dict toDict() const;
};

/// The request log keeps this many of the latest requests.
inline constexpr std::size_t maxLoggedRequests = 2000;
/// A logged body is cut to this many bytes, after masking.
inline constexpr std::size_t maxLoggedBodyBytes = 4096;

/// A reply the server gives in place of the real one.
enum class Fault {
    Unauthorized, ///< 401 with an OAuth-style error body
    Unavailable,  ///< 503 with an empty body
    UnavailableEnvelope, ///< 503 with a failed envelope as its JSON body
    Malformed,    ///< 200 whose body is no JSON
    Slow,         ///< the real reply, after a delay
    Held,         ///< the request handled at once, its reply held back for the delay (a reply the client may never see)
};

/// The in-process face of the control endpoint ("/__control/..."): maintenance switch, faults,
/// token expiry and the request log. Safe from any thread.
class Control {
public:
    Control(RealtimeRoot& realtime, TokenStore& tokens);

    /// Sets the maintenance flag, title and message at the realtime-database root; every
    /// subscriber of the stream gets the new root.
    void setMaintenance(bool isUnderMaintenance, std::string const& title, std::string const& message);
    /// Replaces the whole realtime-database root.
    void setRealtimeRoot(Dict const& root);
    Dict realtimeRoot() const;

    /// The next `count` requests whose path starts with `pathPrefix` ("" for all) get `fault`.
    /// Control and realtime-stream requests are never faulted.
    void failNext(Fault fault, int count = 1, std::string pathPrefix = {},
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    /// Drops every pending fault.
    void clearFaults();
    /// Takes the fault for a request, if one is pending for its path.
    std::optional<std::pair<Fault, std::chrono::milliseconds>> takeFault(std::string const& path);

    /// Every access token issued so far stops being valid (a data request then gets 401).
    void expireAccessTokens();
    /// Every refresh token issued so far stops being valid (a refresh then fails).
    void expireRefreshTokens();

    /// The iOS record of "/mobile/config/details": the version the store offers and whether
    /// updating is compulsory. Until set, the fixture's record is served.
    void setAppVersion(std::string currentVersion, bool forceUpdate);
    std::optional<std::pair<std::string, bool>> appVersion() const;

    /// The fixed one-time password every OTP step of the demo accepts.
    std::string demoOtp() const;
    void setDemoOtp(std::string otp);

    /// Records a received request, masking secrets and PANs; the oldest entry goes once the log
    /// holds `maxLoggedRequests`.
    void record(Request const& request);
    std::vector<LoggedRequest> requests() const;
    void clearRequests();
    /// Waits until the log holds at least `count` requests; false on time-out.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct PendingFault {
        Fault fault;
        int remaining;
        std::string pathPrefix;
        std::chrono::milliseconds delay;
    };

    RealtimeRoot& realtime_;
    TokenStore& tokens_;
    mutable std::mutex mutex_;
    mutable std::condition_variable logged_;
    std::deque<PendingFault> faults_;
    std::deque<LoggedRequest> log_;
    std::string demoOtp_ = "123456";
    std::optional<std::pair<std::string, bool>> appVersion_;
};

}

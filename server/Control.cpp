// Control.cpp - maintenance switch, fault queue, token expiry and the masked request log.
#include "server/Control.h"

#include "server/Masking.h"
#include "server/RealtimeRoot.h"
#include "server/Router.h"
#include "server/TokenStore.h"

#include <cctype>

namespace server {

// Holds what a test can steer in the running server and what it can read back. Maintenance and
// realtime data pass straight to the RealtimeRoot and token expiry to the TokenStore, while the
// fault queue, app version, demo code and request log live here under one mutex. Requests are
// masked and shortened before record stores them, so readers get the masked form only. Readers
// receive copies, and waitForRequests sleeps until record signals a new entry.
std::optional<std::string> LoggedRequest::header(std::string const& name) const
{
    for (auto const& [key, value] : headers) {
        // Equal sizes are checked first because std::equal reads as many characters of `name` as
        // `key` has. The first of several matching headers wins.
        if (key.size() == name.size()
            && std::equal(key.begin(), key.end(), name.begin(), [](unsigned char a, unsigned char b) {
                   return std::tolower(a) == std::tolower(b);
               }))
            return value;
    }
    return std::nullopt;
}

// An array of [name, value] pairs rather than an object, so that repeated names and their order
// survive.
static Dict pairsToDict(std::vector<std::pair<std::string, std::string>> const& pairs)
{
    auto result = Dict::array();
    for (auto const& [name, value] : pairs)
        result.push_back(Dict::array({ name, value }));
    return result;
}

Dict LoggedRequest::toDict() const
{
    return Dict {
        { "method", method },
        { "path", path },
        { "query", pairsToDict(query) },
        { "headers", pairsToDict(headers) },
        { "body", body },
    };
}

Control::Control(RealtimeRoot& realtime, TokenStore& tokens)
    : realtime_(realtime)
    , tokens_(tokens)
{
}

void Control::setMaintenance(bool isUnderMaintenance, std::string const& title, std::string const& message)
{
    realtime_.merge(Dict {
        { "is_under_maintenance_iOS", isUnderMaintenance },
        { "under_maintenance_title", title },
        { "under_maintenance_message", message },
    });
}

void Control::setRealtimeRoot(Dict const& root)
{
    realtime_.set(root);
}

Dict Control::realtimeRoot() const
{
    return realtime_.current().second;
}

void Control::failNext(Fault fault, int count, std::string pathPrefix, std::chrono::milliseconds delay)
{
    // Without this a count of 0 would still cause one fault, since takeFault lowers the count only
    // after choosing an entry.
    if (count <= 0)
        return;
    std::lock_guard lock(mutex_);
    faults_.push_back({ fault, count, std::move(pathPrefix), delay });
}

void Control::clearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// Uses up one turn of the oldest fault whose prefix fits the path; an empty prefix fits any path,
// and entries that don't fit keep their place. A fault queued with count 2 is returned twice:
// remaining goes 2, 1, 0 and the entry is erased.
std::optional<std::pair<Fault, std::chrono::milliseconds>> Control::takeFault(std::string const& path)
{
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!path.starts_with(it->pathPrefix))
            continue;
        // Copied before the erase, which invalidates the iterator.
        auto taken = std::pair { it->fault, it->delay };
        if (--it->remaining <= 0)
            faults_.erase(it);
        return taken;
    }
    return std::nullopt;
}

void Control::expireAccessTokens()
{
    tokens_.expireAccessTokens();
}

void Control::expireRefreshTokens()
{
    tokens_.expireRefreshTokens();
}

void Control::setAppVersion(std::string currentVersion, bool forceUpdate)
{
    std::lock_guard lock(mutex_);
    appVersion_ = std::pair { std::move(currentVersion), forceUpdate };
}

std::optional<std::pair<std::string, bool>> Control::appVersion() const
{
    std::lock_guard lock(mutex_);
    return appVersion_;
}

std::string Control::demoOtp() const
{
    std::lock_guard lock(mutex_);
    return demoOtp_;
}

void Control::setDemoOtp(std::string otp)
{
    std::lock_guard lock(mutex_);
    demoOtp_ = std::move(otp);
}

// Cut at a character's start, so that the log stays valid UTF-8.
static std::string cutBody(std::string body)
{
    if (body.size() <= maxLoggedBodyBytes)
        return body;
    auto total = body.size();
    auto cut = maxLoggedBodyBytes;
    // Bytes of the form 10xxxxxx continue a character. If the limit falls between the two bytes of
    // "é" (C3 A9), body[cut] is A9, so the cut steps back one and drops C3 as well.
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80)
        --cut;
    body.resize(cut);
    return body + "... <" + std::to_string(total) + " bytes>";
}

void Control::record(Request const& request)
{
    LoggedRequest entry;
    entry.method = request.method;
    entry.path = maskPans(request.path);
    entry.query = maskItems(request.query);
    entry.headers = maskHeaders(request.headers);
    // Masked whole and then cut, because a cut body could end in the middle of a value. The byte
    // total in the cut mark is therefore that of the masked body.
    entry.body = cutBody(maskBody(request.body, request.header("Content-Type").value_or("")));
    {
        std::lock_guard lock(mutex_);
        log_.push_back(std::move(entry));
        // The oldest entries go first once the log is full.
        while (log_.size() > maxLoggedRequests)
            log_.pop_front();
    }
    // Signalled after the lock is released, so a woken waiter can take it at once.
    logged_.notify_all();
}

std::vector<LoggedRequest> Control::requests() const
{
    std::lock_guard lock(mutex_);
    return { log_.begin(), log_.end() };
}

void Control::clearRequests()
{
    std::lock_guard lock(mutex_);
    log_.clear();
}

// Counts the entries held now, including those from before the call, so clear the log first to
// wait for new ones. Returns true at once when there are enough, false on timeout; a count above
// maxLoggedRequests can only time out.
bool Control::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return logged_.wait_for(lock, timeout, [&] { return log_.size() >= count; });
}

}

// TokenStore.cpp - random opaque tokens with expiry times.
#include "server/TokenStore.h"

#include "platform/json/Dict.h"
#include "server/Router.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace server {

// Issues random tokens and checks them against three maps guarded by one mutex: live access
// tokens, live refresh tokens and spent refresh tokens, tied together by a family number. A
// sign-in and a refresh both end in `issueLocked`, which adds one entry to each live map, and a
// refresh also moves the old token into the spent map. Expiries are absolute times compared with
// `now()`. The private helpers take no lock themselves: their callers must hold `mutex_`, which is
// not recursive.
static std::string randomToken()
{
    // 24 random bytes make 48 hex characters; `issueLocked` relies on that size and does not look
    // for a duplicate key.
    unsigned char bytes[24];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes for a token");
    static char const digits[] = "0123456789abcdef";
    std::string token;
    token.reserve(2 * sizeof bytes);
    for (auto byte : bytes) {
        token += digits[byte >> 4];
        token += digits[byte & 0xF];
    }
    return token;
}

/// The credentials after "<scheme> " in an "Authorization" value, when the scheme matches.
static std::optional<std::string> credentials(Request const& request, std::string_view scheme)
{
    auto value = request.header("Authorization");
    // The size test comes first so that the index is in range: a bare "Basic" (5 characters) is
    // refused before position 5 is read.
    if (!value || value->size() <= scheme.size() || (*value)[scheme.size()] != ' ')
        return std::nullopt;
    // The scheme matches in any letter case; the casts matter because `std::tolower` is undefined
    // for negative char values.
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>((*value)[i])) != std::tolower(static_cast<unsigned char>(scheme[i])))
            return std::nullopt;
    }
    auto rest = value->substr(scheme.size() + 1);
    auto start = rest.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    return rest.substr(start);
}

Dict IssuedTokens::toDict() const
{
    return Dict {
        { "access_token", accessToken },
        { "refresh_token", refreshToken },
        { "token_type", tokenType },
        { "expires_in", expiresIn },
    };
}

TokenStore::TokenStore(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime)
    : accessLifetime_(accessLifetime)
    , refreshLifetime_(refreshLifetime)
{
}

// Tokens already issued keep the expiry they were stored with; only later ones get the new
// lifetimes.
void TokenStore::setLifetimes(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime)
{
    std::lock_guard lock(mutex_);
    accessLifetime_ = accessLifetime;
    refreshLifetime_ = refreshLifetime;
}

void TokenStore::setClientCredential(std::string credential)
{
    std::lock_guard lock(mutex_);
    clientCredential_ = std::move(credential);
}

bool TokenStore::hasClientCredential(Request const& request) const
{
    auto given = credentials(request, "Basic");
    std::lock_guard lock(mutex_);
    // While no credential is configured, every request is refused. The Base64 text is compared as
    // it stands, without decoding.
    return given && !clientCredential_.empty() && *given == clientCredential_;
}

TokenStore::Clock::time_point TokenStore::now() const
{
    return Clock::now() + clockOffset_;
}

IssuedTokens TokenStore::issue(std::string const& userId)
{
    std::lock_guard lock(mutex_);
    return issueLocked(userId, nextFamily_++);
}

IssuedTokens TokenStore::issueLocked(std::string const& userId, unsigned long long family)
{
    auto issuedAt = now();
    IssuedTokens tokens;
    tokens.accessToken = randomToken();
    tokens.refreshToken = randomToken();
    tokens.expiresIn = accessLifetime_.count();
    accessTokens_[tokens.accessToken] = { userId, issuedAt + accessLifetime_, family };
    refreshTokens_[tokens.refreshToken] = { userId, issuedAt + refreshLifetime_, family };
    return tokens;
}

// Spending the pair's refresh token erases it from `refreshTokens_`, which is how a used successor
// shows here. Expiry is not looked at: an expired access token that was never presented still
// counts as unused.
bool TokenStore::isUnused(IssuedTokens const& pair) const
{
    auto access = accessTokens_.find(pair.accessToken);
    return refreshTokens_.contains(pair.refreshToken) && access != accessTokens_.end() && !access->second.used;
}

// Takes the number by value because callers read it from an entry that this erases.
void TokenStore::revokeFamily(unsigned long long family)
{
    auto ofFamily = [family](auto const& entry) { return entry.second.family == family; };
    std::erase_if(accessTokens_, ofFamily);
    std::erase_if(refreshTokens_, ofFamily);
    std::erase_if(spentRefreshTokens_, ofFamily);
}

std::optional<IssuedTokens> TokenStore::refresh(std::string const& refreshToken)
{
    std::lock_guard lock(mutex_);
    ++refreshGrants_;
    auto at = now();
    // A spent token dropped here is simply unknown afterwards, so presenting it no longer revokes
    // its family.
    std::erase_if(spentRefreshTokens_, [at](auto const& spent) { return spent.second.expiry <= at; });
    if (auto spent = spentRefreshTokens_.find(refreshToken); spent != spentRefreshTokens_.end()) {
        // The holder whose answer was lost asks again before anyone used what it gave.
        if (at < spent->second.graceEnd && isUnused(spent->second.issued))
            return spent->second.issued;
        // A replay: whoever holds the family's tokens now may not be the person signed in.
        revokeFamily(spent->second.family);
        return std::nullopt;
    }
    auto found = refreshTokens_.find(refreshToken);
    if (found == refreshTokens_.end())
        return std::nullopt;
    // Copied because the erase ends the entry's life. Erasing before the expiry check also removes
    // an expired token, without recording it as spent.
    auto grant = found->second;
    refreshTokens_.erase(found);
    if (grant.expiry <= at)
        return std::nullopt;
    auto issued = issueLocked(grant.userId, grant.family);
    // The later of the two ends is kept so that the entry outlasts its grace: with 10 s left on
    // the token and a 30 s grace it stays 30 s, with an hour left it stays the hour.
    spentRefreshTokens_[refreshToken] = { issued, grant.family, at + refreshGrace_, std::max(grant.expiry, at + refreshGrace_) };
    return issued;
}

// Applies to tokens spent from now on; a `graceEnd` already stored does not move.
void TokenStore::setRefreshGrace(std::chrono::milliseconds grace)
{
    std::lock_guard lock(mutex_);
    refreshGrace_ = grace;
}

void TokenStore::advanceClock(std::chrono::milliseconds by)
{
    std::lock_guard lock(mutex_);
    clockOffset_ += by;
}

int TokenStore::refreshGrantCount() const
{
    std::lock_guard lock(mutex_);
    return refreshGrants_;
}

std::optional<std::string> TokenStore::userForAccessToken(std::string const& accessToken) const
{
    std::lock_guard lock(mutex_);
    auto found = accessTokens_.find(accessToken);
    // The expiry instant itself is already too late: a 300 s token is refused from exactly 300 s
    // after issue.
    if (found == accessTokens_.end() || found->second.expiry <= now())
        return std::nullopt;
    return found->second.userId;
}

std::optional<std::string> TokenStore::bearerUser(Request const& request)
{
    auto token = credentials(request, "Bearer");
    if (!token)
        return std::nullopt;
    std::lock_guard lock(mutex_);
    auto found = accessTokens_.find(*token);
    if (found == accessTokens_.end() || found->second.expiry <= now())
        return std::nullopt;
    found->second.used = true;
    return found->second.userId;
}

void TokenStore::endSession(Request const& request)
{
    auto token = credentials(request, "Bearer");
    if (!token)
        return;
    std::lock_guard lock(mutex_);
    // Expired entries stay in the map until their family is revoked, so a late logout still finds
    // its family.
    if (auto found = accessTokens_.find(*token); found != accessTokens_.end())
        revokeFamily(found->second.family);
}

void TokenStore::expireAccessTokens()
{
    std::lock_guard lock(mutex_);
    // The entries are backdated rather than erased, which keeps their family known to
    // `endSession`.
    auto past = now() - std::chrono::seconds(1);
    for (auto& [token, grant] : accessTokens_)
        grant.expiry = past;
}

void TokenStore::expireRefreshTokens()
{
    std::lock_guard lock(mutex_);
    auto past = now() - std::chrono::seconds(1);
    for (auto& [token, grant] : refreshTokens_)
        grant.expiry = past;
    // This ends any running grace as well, so a spent token asked for again is unknown rather than
    // a replay.
    spentRefreshTokens_.clear();
}

}

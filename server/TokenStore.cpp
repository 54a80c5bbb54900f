// TokenStore.cpp - random opaque tokens with expiry times.
#include "server/TokenStore.h"

#include "platform/json/Dict.h"
#include "server/Router.h"

#include <openssl/rand.h>

#include <cctype>
#include <stdexcept>

namespace server {

static std::string randomToken()
{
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
    if (!value || value->size() <= scheme.size() || (*value)[scheme.size()] != ' ')
        return std::nullopt;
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
    return given && !clientCredential_.empty() && *given == clientCredential_;
}

IssuedTokens TokenStore::issue(std::string const& userId)
{
    std::lock_guard lock(mutex_);
    auto now = Clock::now();
    IssuedTokens tokens;
    tokens.accessToken = randomToken();
    tokens.refreshToken = randomToken();
    tokens.expiresIn = accessLifetime_.count();
    accessTokens_[tokens.accessToken] = { userId, now + accessLifetime_ };
    refreshTokens_[tokens.refreshToken] = { userId, now + refreshLifetime_ };
    return tokens;
}

std::optional<IssuedTokens> TokenStore::refresh(std::string const& refreshToken)
{
    std::string userId;
    {
        std::lock_guard lock(mutex_);
        ++refreshGrants_;
        auto now = Clock::now();
        std::erase_if(spentRefreshTokens_, [now](auto const& spent) { return spent.second.graceEnd <= now; });
        if (auto spent = spentRefreshTokens_.find(refreshToken); spent != spentRefreshTokens_.end())
            return spent->second.issued;
        auto found = refreshTokens_.find(refreshToken);
        if (found == refreshTokens_.end())
            return std::nullopt;
        bool isValid = found->second.expiry > now;
        userId = found->second.userId;
        refreshTokens_.erase(found);
        if (!isValid)
            return std::nullopt;
    }
    auto issued = issue(userId);
    std::lock_guard lock(mutex_);
    spentRefreshTokens_[refreshToken] = { issued, Clock::now() + refreshGrace_ };
    return issued;
}

void TokenStore::setRefreshGrace(std::chrono::milliseconds grace)
{
    std::lock_guard lock(mutex_);
    refreshGrace_ = grace;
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
    if (found == accessTokens_.end() || found->second.expiry <= Clock::now())
        return std::nullopt;
    return found->second.userId;
}

std::optional<std::string> TokenStore::bearerUser(Request const& request) const
{
    auto token = credentials(request, "Bearer");
    if (!token)
        return std::nullopt;
    return userForAccessToken(*token);
}

void TokenStore::revokeAccessToken(std::string const& accessToken)
{
    std::lock_guard lock(mutex_);
    accessTokens_.erase(accessToken);
}

void TokenStore::expireAccessTokens()
{
    std::lock_guard lock(mutex_);
    auto past = Clock::now() - std::chrono::seconds(1);
    for (auto& [token, grant] : accessTokens_)
        grant.expiry = past;
}

void TokenStore::expireRefreshTokens()
{
    std::lock_guard lock(mutex_);
    auto past = Clock::now() - std::chrono::seconds(1);
    for (auto& [token, grant] : refreshTokens_)
        grant.expiry = past;
    spentRefreshTokens_.clear();
}

}

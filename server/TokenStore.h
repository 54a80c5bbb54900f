// TokenStore.h - the access and refresh tokens the stand-in server has issued.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

struct Request;

/// A token reply's content.
struct IssuedTokens {
    std::string accessToken;
    std::string refreshToken;
    std::string tokenType = "bearer";
    long long expiresIn = 0;

    /// The OAuth reply body: access_token, refresh_token, token_type, expires_in.
    Dict toDict() const;
};

/// Issues expiring access tokens and refresh tokens and checks them. A refresh replaces both
/// tokens of the grant and revokes the old refresh token, after a short grace: a repeat of the
/// same refresh within it (a client that never got the answer) is answered with the pair already
/// issued. Safe from any thread.
class TokenStore {
public:
    using Clock = std::chrono::steady_clock;

    TokenStore(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime);

    void setLifetimes(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime);
    /// The HTTP Basic client credential token requests must carry (Base64 text).
    void setClientCredential(std::string credential);
    /// Whether the request's "Authorization" is "Basic" with the configured client credential.
    bool hasClientCredential(Request const& request) const;

    IssuedTokens issue(std::string const& userId);
    /// New tokens for a valid refresh token, or the ones it already gave within the grace; nothing
    /// for an unknown or expired one, or one used longer ago than the grace.
    std::optional<IssuedTokens> refresh(std::string const& refreshToken);
    /// How long a used refresh token is still answered with the pair it gave (30 s unless set).
    void setRefreshGrace(std::chrono::milliseconds grace);
    /// How many refresh-token grants were asked for, granted or refused: each spends the
    /// client's refresh token.
    int refreshGrantCount() const;

    /// The user of a valid access token, or nothing.
    std::optional<std::string> userForAccessToken(std::string const& accessToken) const;
    /// The user of the request's "Authorization: Bearer ..." header when the token is valid.
    std::optional<std::string> bearerUser(Request const& request) const;

    /// Ends one access token (a logout).
    void revokeAccessToken(std::string const& accessToken);
    void expireAccessTokens();
    void expireRefreshTokens();

private:
    struct Grant {
        std::string userId;
        Clock::time_point expiry;
    };

    mutable std::mutex mutex_;
    std::chrono::seconds accessLifetime_;
    std::chrono::seconds refreshLifetime_;
    std::string clientCredential_;
    std::map<std::string, Grant> accessTokens_;
    std::map<std::string, Grant> refreshTokens_;
    struct Spent {
        IssuedTokens issued;
        Clock::time_point graceEnd;
    };
    std::map<std::string, Spent> spentRefreshTokens_;
    std::chrono::milliseconds refreshGrace_ { 30000 };
    int refreshGrants_ = 0;
};

}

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

/// Issues expiring access tokens and refresh tokens and checks them. Every sign-in starts a
/// family: the tokens it issues and every pair its refreshes give. A refresh replaces both tokens
/// of the grant and spends the old refresh token, with a short grace for a client that never got
/// the answer: a repeat within it is answered with the pair already issued, as long as that pair
/// is unused (its refresh token not spent, its access token neither revoked nor presented by a
/// request). Any other use of a spent refresh token (after the grace, or once its successor was
/// used) is a replay: the whole family is revoked. Safe from any thread.
class TokenStore {
public:
    using Clock = std::chrono::steady_clock;

    TokenStore(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime);

    void setLifetimes(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime);
    /// The HTTP Basic client credential token requests must carry (Base64 text).
    void setClientCredential(std::string credential);
    /// Whether the request's "Authorization" is "Basic" with the configured client credential.
    bool hasClientCredential(Request const& request) const;

    /// The tokens of a new sign-in (a new family).
    IssuedTokens issue(std::string const& userId);
    /// New tokens for a valid refresh token, or the unused pair it already gave within the grace;
    /// nothing for an unknown or expired one. A spent one that is not answered so revokes its family.
    std::optional<IssuedTokens> refresh(std::string const& refreshToken);
    /// How long a spent refresh token is still answered with the pair it gave (30 s unless set).
    void setRefreshGrace(std::chrono::milliseconds grace);
    /// Moves the store's clock on (tests: expiry and the grace without waiting).
    void advanceClock(std::chrono::milliseconds by);
    /// How many refresh-token grants were asked for, granted or refused: each spends the
    /// client's refresh token.
    int refreshGrantCount() const;

    /// The user of a valid access token, or nothing. A look-up only: the token does not count as used.
    std::optional<std::string> userForAccessToken(std::string const& accessToken) const;
    /// The user of the request's "Authorization: Bearer ..." header when the token is valid; the
    /// token is then used (the refresh that gave it is no longer answered again).
    std::optional<std::string> bearerUser(Request const& request);

    /// Ends the sign-in of the request's "Authorization: Bearer ..." token, expired or not (a
    /// logout): every token of its family, and the grace of its spent refresh tokens.
    void endSession(Request const& request);
    void expireAccessTokens();
    void expireRefreshTokens();

private:
    struct Grant {
        std::string userId;
        Clock::time_point expiry;
        unsigned long long family = 0;
        /// An access token a request was authorised with.
        bool used = false;
    };
    /// A refresh token given up for `issued`: answered again until `graceEnd` while that pair is
    /// unused, and known as a replay until `expiry`, its own end.
    struct Spent {
        IssuedTokens issued;
        unsigned long long family = 0;
        Clock::time_point graceEnd;
        Clock::time_point expiry;
    };

    Clock::time_point now() const;
    IssuedTokens issueLocked(std::string const& userId, unsigned long long family);
    bool isUnused(IssuedTokens const& pair) const;
    void revokeFamily(unsigned long long family);

    mutable std::mutex mutex_;
    std::chrono::seconds accessLifetime_;
    std::chrono::seconds refreshLifetime_;
    std::string clientCredential_;
    std::map<std::string, Grant> accessTokens_;
    std::map<std::string, Grant> refreshTokens_;
    std::map<std::string, Spent> spentRefreshTokens_;
    std::chrono::milliseconds refreshGrace_ { 30000 };
    Clock::duration clockOffset_ {};
    unsigned long long nextFamily_ = 1;
    int refreshGrants_ = 0;
};

}

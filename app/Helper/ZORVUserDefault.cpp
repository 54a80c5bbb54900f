/*
 * Reads and writes the app's persisted tokens, states and investor name through one settings
 * store. Text getters share text(), which checks the stored type. Writes end in one of two ways:
 * synchronize() for what may reach the disk later, or writeThrough() for the sign-in, which must
 * be there before the caller goes on. A function that changes several keys sets them all first and
 * then saves once.
 */
#include "app/Helper/ZORVUserDefault.h"

#include "platform/json/Dict.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/UserDefaults.h"

#include <atomic>

namespace plenwick {

namespace {

constexpr char const* accessTokenKey = "access_token";
constexpr char const* refreshTokenKey = "refresh_token";
constexpr char const* tokenTypeKey = "token_type";
constexpr char const* appStateKey = "AppState";
constexpr char const* onBoardingKey = "OnBoarding";
constexpr char const* pinStateKey = "PinState";
constexpr char const* investorNameKey = "InvestorName";

// Not owned: whoever sets it keeps the store alive until another pointer, or null, replaces it.
// Atomic, so that a change can be read from another thread.
std::atomic<store::UserDefaults*> overridingStore { nullptr };

std::string text(char const* key)
{
    auto value = ZORVUserDefault::userDefault().object(key);
    // The type is checked before the value is taken, so a Boolean or number under the key reads as
    // empty text.
    if (value && value->is_string())
        return value->get<std::string>();
    return {};
}

void write(std::string const& value, char const* key)
{
    auto& defaults = ZORVUserDefault::userDefault();
    defaults.set(value, key);
    defaults.synchronize();
}

/// The sign-in (tokens, PIN state, session state) is on disk before the app acts on it: a process
/// killed just after a refresh must not start again with a refresh token the server has replaced.
void writeThrough()
{
    ZORVUserDefault::userDefault().flush();
}

}

store::UserDefaults& ZORVUserDefault::userDefault()
{
    // Looked up on each call, so an override takes effect or ends at the next access; a reference
    // obtained earlier still points to the former store.
    if (auto* store = overridingStore.load())
        return *store;
    // Obtained once and kept for the app's lifetime.
    static store::UserDefaults& standard = store::UserDefaults::standard();
    return standard;
}

void ZORVUserDefault::setUserDefault(store::UserDefaults* store)
{
    overridingStore = store;
}

void ZORVUserDefault::authenticatedTokens(Dict const* tokenDict)
{
    if (!tokenDict)
        return;
    auto& defaults = userDefault();
    // A missing field overwrites the old value with empty text instead of leaving it, so tokens of
    // two replies never mix: a reply with only "access_token" also empties the stored refresh
    // token and type.
    defaults.set(dict::string(*tokenDict, accessTokenKey).value_or(""), accessTokenKey);
    defaults.set(dict::string(*tokenDict, refreshTokenKey).value_or(""), refreshTokenKey);
    defaults.set(dict::string(*tokenDict, tokenTypeKey).value_or(""), tokenTypeKey);
    writeThrough();
}

void ZORVUserDefault::resetTokens()
{
    auto& defaults = userDefault();
    defaults.set(clientCredential(), accessTokenKey);
    // Emptied, not removed as in deleteToken(); refreshToken() gives the empty text either way.
    defaults.set(std::string(), refreshTokenKey);
    defaults.set(std::string("Basic"), tokenTypeKey);
    writeThrough();
}

void ZORVUserDefault::resetAuthTokens()
{
    auto& defaults = userDefault();
    // The access token and its type change together, since the credential is only meaningful as
    // "Basic".
    defaults.set(clientCredential(), accessTokenKey);
    defaults.set(std::string("Basic"), tokenTypeKey);
    // In the background: the refresh token, all a later start needs, is left as it was.
    defaults.synchronize();
}

void ZORVUserDefault::deleteToken()
{
    auto& defaults = userDefault();
    defaults.removeObject(accessTokenKey);
    defaults.removeObject(refreshTokenKey);
    defaults.removeObject(tokenTypeKey);
    writeThrough();
}

std::string ZORVUserDefault::refreshToken() { return text(refreshTokenKey); }

std::string ZORVUserDefault::getTokenType() { return text(tokenTypeKey); }

std::string ZORVUserDefault::getAccessToken() { return text(accessTokenKey); }

void ZORVUserDefault::saveAppState(std::string const& appState)
{
    userDefault().set(appState, appStateKey);
    writeThrough();
}

std::string ZORVUserDefault::getAppState() { return text(appStateKey); }

void ZORVUserDefault::deleteAppState()
{
    auto& defaults = userDefault();
    defaults.removeObject(appStateKey);
    writeThrough();
}

// The getter hands back this text as it is; before the first save it gives the empty text.
void ZORVUserDefault::saveOnBoardingState() { write("OnBoardingCompleted", onBoardingKey); }

std::string ZORVUserDefault::getOnBoardingState() { return text(onBoardingKey); }

void ZORVUserDefault::savePinState()
{
    auto& defaults = userDefault();
    // Stored as a Boolean, the one type getPinState() accepts.
    defaults.set(true, pinStateKey);
    writeThrough();
}

bool ZORVUserDefault::getPinState()
{
    auto value = userDefault().object(pinStateKey);
    // A key that is absent, or holds the text "true" or the number 1, gives false.
    return value && value->is_boolean() && value->get<bool>();
}

void ZORVUserDefault::deletePinState()
{
    auto& defaults = userDefault();
    defaults.removeObject(pinStateKey);
    writeThrough();
}

void ZORVUserDefault::saveInvestorName(std::string const& name) { write(name, investorNameKey); }

std::string ZORVUserDefault::gateInvestorName() { return text(investorNameKey); }

std::string ZORVUserDefault::clientCredential()
{
    return store::deploymentSecret(store::DeploymentSecret::ClientCredential);
}

}

// ZORVUserDefault.h - the persisted tokens, app state and flags, by their keys.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>

namespace store {
class UserDefaults;
}

namespace plenwick {

/// The one place that names the app's settings keys. Every write is followed by a
/// synchronisation of the store; the sign-in (the tokens stored or removed, the PIN state, the
/// app state) is written through, on disk before the call returns. String getters give the
/// stored text, and the empty text when the key is absent or holds another type;
/// `getPinState()` gives false likewise.
///
/// While no investor is signed in the token is the app's HTTP Basic client credential, a
/// deployment secret (never written in the code, never logged).
class ZORVUserDefault {
public:
    /// The shared store: the standard settings store, unless a test set another.
    static store::UserDefaults& userDefault();
    /// Tests: use `store` (nullptr: the standard store again).
    static void setUserDefault(store::UserDefaults* store);

    /// Stores "access_token", "refresh_token" and "token_type" of a token reply together, each
    /// the empty text when missing or not text. A null `tokenDict` changes nothing.
    static void authenticatedTokens(Dict const* tokenDict);
    /// The client credential with type "Basic"; the refresh token is emptied.
    static void resetTokens();
    /// The client credential with type "Basic"; the refresh token is kept (the refresh sends it).
    static void resetAuthTokens();
    /// Removes the three token keys.
    static void deleteToken();
    static std::string refreshToken();
    static std::string getTokenType();
    static std::string getAccessToken();

    static void saveAppState(std::string const& appState);
    static std::string getAppState();
    /// Removes "AppState".
    static void deleteAppState();

    /// Stores "OnBoardingCompleted" under "OnBoarding".
    static void saveOnBoardingState();
    static std::string getOnBoardingState();

    static void savePinState();
    static bool getPinState();
    static void deletePinState();

    static void saveInvestorName(std::string const& name);
    static std::string gateInvestorName();

    /// The client credential (Base64 text) from the deployment's secrets.
    static std::string clientCredential();
};

}

// AppState.h - the app states stored under "AppState", by case name.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string>
#include <string_view>
#include <utility>

namespace plenwick {

enum class AppState {
    /// Declared; nothing stores it.
    loggedIn,
    /// Stored by the local logout.
    loggedOut,
    /// Stored once the investor is in (PIN check passed, or PIN set or skipped).
    sessionActive,
    /// Stored at launch when nothing is stored yet.
    initialState,
};

template<>
struct RawValues<AppState> {
    static constexpr std::pair<AppState, std::string_view> table[] = {
        { AppState::loggedIn, "loggedIn" },
        { AppState::loggedOut, "loggedOut" },
        { AppState::sessionActive, "sessionActive" },
        { AppState::initialState, "initialState" },
    };
};

/// The state a stored text stands for, read exactly (letter case counts). A text that names
/// none of the states is read as `loggedOut`: the tokens are reset and the investor passes the
/// PIN check or the login, rather than reaching a signed-in screen with whatever is stored.
AppState appStateFromStored(std::string_view stored);

}

// RandomIdentifier.h - identifiers the app makes up itself.
#pragma once

#include <string>

namespace plenwick {

/// A random (version 4) UUID in its standard upper-case form: 36 characters, hexadecimal in
/// groups of 8, 4, 4, 4 and 12.
std::string makeRandomIdentifier();

/// Gives a flow's request a save key of its own unless it carries one already (the flow's, in
/// the copy its review holds). A request with no `saveKey` member is left as it is.
template<class Request>
void ensureSaveKey(Request& request)
{
    if constexpr (requires { request.saveKey; }) {
        if (!request.saveKey)
            request.saveKey = makeRandomIdentifier();
    }
}

}

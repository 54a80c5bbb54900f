/*
 * Reads a stored state by table lookup; "sessionactive" matches no row, so it gives loggedOut.
 */
#include "app/Helper/AppState.h"

namespace plenwick {

AppState appStateFromStored(std::string_view stored)
{
    return fromRawValue<AppState>(stored).value_or(AppState::loggedOut);
}

}

// HoldingSummary.h - the line a flow's first screen shows for a pre-filled holding.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// "Folio 1234 · Scheme ABC" with whichever parts are present; "" when neither is.
std::string holdingSummary(std::optional<std::string> const& folioNumber, std::optional<std::string> const& schemeCode);

}

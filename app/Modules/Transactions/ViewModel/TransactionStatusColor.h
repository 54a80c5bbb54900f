// TransactionStatusColor.h - the colour a transaction's status is drawn in.
#pragma once

#include "platform/ui/Color.h"

#include <string>

namespace plenwick {

/// The status colours of Constants.h by exact, case-sensitive code; any other text (or none)
/// is drawn in the dark text colour.
ui::Color transactionStatusColor(std::string const& status);

}

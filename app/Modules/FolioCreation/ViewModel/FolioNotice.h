// FolioNotice.h - the styled notices the folio pages open with.
#pragma once

#include "platform/ui/AttributedString.h"

#include <string>

namespace plenwick {

/// Three texts joined with nothing between them, each of 14 points: the first and last in
/// "Roboto-Regular" grey, the middle one in "Roboto-Medium" near-black.
ui::AttributedString emphasisedNotice(std::string const& lead, std::string const& emphasis, std::string const& tail);

}

// AttributedString.h - the header text of the second-factor screens.
#pragma once

#include "platform/ui/AttributedString.h"

#include <string>

namespace plenwick {

/// Formats the second-factor screens' header; keeps no state.
class AttributedString {
public:
    /// `text` in blue, "Roboto-Regular" 16.
    ui::AttributedString attribbutedTitle(std::string const& text) const;
};

}

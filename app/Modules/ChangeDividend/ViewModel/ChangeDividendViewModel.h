// ChangeDividendViewModel.h - the state of the change of a holding's dividend option.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/rx/Subjects.h"

#include <optional>
#include <string>

namespace plenwick {

/// Starts from a holding's folio and scheme when the chooser had them.
class ChangeDividendViewModel {
public:
    explicit ChangeDividendViewModel(std::optional<Dict> const& dict);
    ~ChangeDividendViewModel();

    /// Whether a dictionary was given.
    bool schemeCodeAvailable = false;
    /// The dictionary's "schemeCode" and "folioNumber" when they are text, else "".
    rx::Variable<std::string> schemeCode { "" };
    rx::Variable<std::string> folioNumber { "" };
};

}

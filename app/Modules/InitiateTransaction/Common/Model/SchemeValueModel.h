// SchemeValueModel.h - the holdings of a scheme in a folio.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>

namespace plenwick {

/// Each figure is read as a number from the key of its own name; built from {} it stands for
/// holdings not yet fetched.
struct SchemeValueModel {
    std::optional<double> currentNavValue;
    std::optional<double> exitLoad;
    std::optional<double> freeValueAmount;
    std::optional<double> freeValueUnits;
    std::optional<double> lockedValueAmount;
    std::optional<double> lockedValueUnits;
    std::optional<double> totalCurrentValueAmount;
    std::optional<double> totalCurrentValueUnits;

    static SchemeValueModel fromDict(Dict const& dictValues);

    bool operator==(SchemeValueModel const&) const = default;
};

}

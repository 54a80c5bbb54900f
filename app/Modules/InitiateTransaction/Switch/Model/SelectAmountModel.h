// SelectAmountModel.h - what a switch moves: an amount, a number of units, or all free units.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>

namespace plenwick {

/// The value part of a switch. `isAmount` decides which number travels; all free units go out
/// as a units switch.
struct SelectAmountModel {
    std::optional<double> amount;
    std::optional<double> units;
    bool isAmount = true;
    bool isAllFreeUnits = false;

    /// Always a model: "amount" and "units" only when they are numbers; by amount, not all units.
    static std::optional<SelectAmountModel> fromDict(Dict const& dictValues);

    bool operator==(SelectAmountModel const&) const = default;
};

}

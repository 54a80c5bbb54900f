// RedeemAmountModel.h - what a redemption takes out: an amount, a number of units, or all free units.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>

namespace plenwick {

/// The value part of a redemption (instant redemption uses it too). `isAmount` decides which of
/// the two numbers travels; all free units go out as a units redemption.
struct RedeemAmountModel {
    std::optional<double> amount;
    std::optional<double> units;
    bool isAmount = true;
    bool isAllFreeUnits = false;

    /// Always a model: "amount" and "units" only when they are numbers; by amount, not all units.
    static std::optional<RedeemAmountModel> fromDict(Dict const& dictValues);

    bool operator==(RedeemAmountModel const&) const = default;
};

}

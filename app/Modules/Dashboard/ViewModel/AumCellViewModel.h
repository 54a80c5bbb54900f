// AumCellViewModel.h - one asset class as a tile, and the names of the classes.
#pragma once

#include "app/Helper/Enums/AUMType.h"
#include "app/Modules/Dashboard/Model/InvestmentSnapshotModel.h"

#include <optional>
#include <string>

namespace plenwick {

/// "CASH", "EQUITY", "DEBT", "LIQUID" (exactly); anything else, or none, is `total`.
AUMType aumTypeOf(std::optional<std::string> const& code);
/// "Cash", "Equity", "Debt", "Liquid", "Total".
std::string aumClassName(AUMType aumType);
/// "₹ " and the amount with two decimals, ungrouped; none counts as 0.
std::string rupeesFixedTwo(std::optional<double> amount);
/// The value drawn on a slice: at most two decimals, then " %" (45.678 gives "45.68 %", 20
/// gives "20 %").
std::string percentText(double value);

struct AumCellViewModel {
    AumModel aumModelObj;

    AUMType aumType() const { return aumTypeOf(aumModelObj.aumType); }

    bool operator==(AumCellViewModel const&) const = default;
};

}

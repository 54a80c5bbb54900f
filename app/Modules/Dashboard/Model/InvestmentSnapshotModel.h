// InvestmentSnapshotModel.h - the investor's totals and the value of each asset class.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct TopSchemeModel {
    std::optional<std::string> schemeName;
    std::optional<double> totalAmount; ///< rupees

    static TopSchemeModel fromDict(Dict const& dictValues);

    bool operator==(TopSchemeModel const&) const = default;
};

/// One asset class; an `aumType` of "Total" is the total row.
struct AumModel {
    std::optional<double> amount; ///< rupees
    std::optional<std::string> aumType;
    std::optional<double> percentage; ///< 45.5 means 45.5 %
    /// None unless "topSchemesList" is a list of objects only.
    std::optional<std::vector<TopSchemeModel>> topSchemesList;

    static AumModel fromDict(Dict const& dictValues);

    bool operator==(AumModel const&) const = default;
};

struct InvestmentSnapshotModel {
    std::optional<int> schemeCount;
    /// The three totals come from the object "constantDataDTO".
    std::optional<double> totalCurrentPercentage;
    std::optional<double> totalCurrentValue;
    std::optional<double> totalPurchaseValue;
    /// From the object "schemesResponseDTO"; none unless a list of objects only.
    std::optional<std::vector<AumModel>> aumAndSchemesStatsList;

    static InvestmentSnapshotModel fromDict(Dict const& dictValues);

    bool operator==(InvestmentSnapshotModel const&) const = default;
};

}

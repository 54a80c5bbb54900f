// PreviousDistributorDetailsModel.h - the distributor of a folio's previous transaction.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Built from the whole "data" of the lookup: the flag from its top level, the rest from its
/// "previousDistributorDetails" object (all empty when that is missing or no object).
struct PreviousDistributorDetailsModel {
    std::optional<bool> investThroughDistributor;
    std::optional<std::string> brokerCode;
    std::optional<std::string> subBrokerArn;
    std::optional<std::string> subBrokerCode;
    std::optional<std::string> brokerName;
    /// Only when every element is text.
    std::optional<std::vector<std::string>> euinDetailList;

    /// Always a model.
    static PreviousDistributorDetailsModel fromDict(Dict const& dictValues);

    bool operator==(PreviousDistributorDetailsModel const&) const = default;
};

}

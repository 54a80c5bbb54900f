// DistributorModel.h - the distributor part of a transaction request.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Read from a saved transaction's flat dictionary; each text key counts only when it holds
/// text. The two flags are never read.
struct DistributorModel {
    std::optional<std::string> euinCode;
    std::optional<std::string> euinName;
    /// "brokerCode".
    std::optional<std::string> arnNumber;
    std::optional<std::string> euinOpted;
    /// "subBrokerArn".
    std::optional<std::string> subBrokerARN;
    std::optional<std::string> subBrokerCode;
    std::optional<bool> isThroughDistributor;
    std::optional<bool> isSelfDeclr;

    /// Always a model; {} gives one with every field empty.
    static DistributorModel fromDict(Dict const& dictValues);

    bool operator==(DistributorModel const&) const = default;
};

/// Whether a request with this distributor part goes through a distributor: only a page's "N"
/// is direct; no answer yet counts as through one.
bool goesThroughDistributor(std::optional<DistributorModel> const& distributor);

}

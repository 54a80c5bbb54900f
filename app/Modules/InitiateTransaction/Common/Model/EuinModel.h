// EuinModel.h - one EUIN of a distributor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Each key counts only when it holds text.
struct EuinModel {
    std::optional<std::string> euinCode;
    std::optional<std::string> euinName;

    /// Always a model.
    static EuinModel fromDict(Dict const& dictValues);

    bool operator==(EuinModel const&) const = default;
};

/// What the EUIN lookup of an ARN gives: its EUINs, and the distributor's name when the reply
/// had it as text.
struct EuinListModel {
    std::vector<EuinModel> euinList;
    std::optional<std::string> distributorName;

    bool operator==(EuinListModel const&) const = default;
};

}

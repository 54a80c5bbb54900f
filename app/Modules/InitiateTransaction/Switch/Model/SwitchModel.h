// SwitchModel.h - one switch, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: distributor, source and target parts always present.
struct SwitchModel {
    std::optional<std::string> transactionId; // "transactionId"
    std::optional<DistributorModel> distributorModel;
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<TargetSchemeModel> targetSchemeModel;

    /// Always a model, though declared to refuse a record.
    static std::optional<SwitchModel> fromDict(Dict const& dictValues);

    bool operator==(SwitchModel const&) const = default;
};

}

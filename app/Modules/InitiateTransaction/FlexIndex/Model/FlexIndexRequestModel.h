// FlexIndexRequestModel.h - one flex-index plan, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: distributor, source and target parts always present.
struct FlexIndexRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<PurchaseSchemeModel> targetSchemeModel;
    std::optional<std::string> transactionId; // "id"

    /// Always a model, though declared to refuse a record.
    static std::optional<FlexIndexRequestModel> fromDict(Dict const& dictValues);

    bool operator==(FlexIndexRequestModel const&) const = default;
};

}

// DTPRequestModel.h - one DTP, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: distributor, source and target parts always present.
struct DTPRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<TargetSchemeModel> targetSchemeModel;
    /// Neither filled nor sent by the DTP flow.
    std::optional<std::string> compositeTransactionId;
    std::optional<std::string> transactionId; // "id"
    /// Reopened from a favourite: the success screen offers no favourite.
    bool isFromFavorite = false;

    /// Always a model, though declared to refuse a record.
    static std::optional<DTPRequestModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(DTPRequestModel const&) const = default;
};

}

// STPRequestModel.h - one STP or flex STP, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"
#include "app/Helper/Enums/TransactType.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: all four parts always present; a plain STP until
/// `transactionType` says otherwise.
struct STPRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<STPTargetSchemeModel> targetSchemeModel;
    std::optional<STPTransferOptionModel> transferOptionModel;
    std::optional<std::string> transactionId; // "id"
    bool isFromFavorite = false;
    TransactType transactionType = TransactType::stp; // stp or flexSTP

    /// Always a model, though declared to refuse a record.
    static std::optional<STPRequestModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(STPRequestModel const&) const = default;
};

}

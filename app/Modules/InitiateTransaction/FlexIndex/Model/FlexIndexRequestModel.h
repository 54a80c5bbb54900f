// FlexIndexRequestModel.h - one flex-index plan, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexInvestmentModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary (a holding's folio and scheme, or a stored record): the
/// distributor, source, target and investment parts are always present, empty where the
/// dictionary has nothing for them.
struct FlexIndexRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<SourceSchemeModel> sourceSchemeModel;
    /// The target scheme; its amount is the registration amount.
    std::optional<PurchaseSchemeModel> purchaseSchemeModel;
    std::optional<FlexIndexInvestmentModel> flexIndexInvestmentModel;
    std::optional<std::string> transactionId; // "id"
    /// Reopened from the favourites; never sent.
    bool isFromFavorite = false;

    /// Always a model, though declared to refuse a record.
    static std::optional<FlexIndexRequestModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(FlexIndexRequestModel const&) const = default;
};

}

// RedeemModel.h - one redemption, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the source and value parts always present, never a bank (the
/// investor picks it again), the id from "transactionId" alone.
struct RedeemModel {
    std::optional<std::string> transactionId; // "transactionId"
    std::optional<SourceSchemeModel> sourceSchemeModel;
    std::optional<RedeemAmountModel> selectAmountModel;
    std::optional<BankModel> bankModel;
    /// Reopened from the favourites: the success screen offers no second favourite.
    bool isFromFavorite = false;

    /// Always a model, though declared to refuse a record.
    static std::optional<RedeemModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(RedeemModel const&) const = default;
};

}

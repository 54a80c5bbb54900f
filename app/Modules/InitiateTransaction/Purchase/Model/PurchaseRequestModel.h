// PurchaseRequestModel.h - one lump-sum purchase, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary (a holding, a saved or a past purchase): the distributor and
/// scheme parts always present, "id" and "folioNumber" as text.
struct PurchaseRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<PurchaseSchemeModel> purchaseSchemeModel;
    /// Absent until a payment screen opens; never read back from a saved record.
    std::optional<PaymentInfoModel> paymentInfoModel;
    std::optional<std::string> transactionId; // "id"
    std::optional<std::string> folioId; // "folioNumber"
    bool isFromFavorite = false;
    /// The TPV account chosen on the net-banking page; sent at the top level.
    std::optional<std::string> accountNumber;

    /// Always a model, though declared to refuse a record.
    static std::optional<PurchaseRequestModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(PurchaseRequestModel const&) const = default;
};

}

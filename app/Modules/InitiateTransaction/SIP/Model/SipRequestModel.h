// SipRequestModel.h - one SIP registration, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseApproveResponseModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the distributor, scheme and instalment parts always present,
/// "id" and "folioNumber" as text. A rebuilt request has no top-up and no mandate part, though
/// the body sends both.
struct SipRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<TargetSchemeModel> schemeModel;
    std::optional<SipTransferOptionModel> transferOptionModel;
    /// The mandate: "OTM" or "EC" as its payment mode.
    std::optional<PaymentInfoModel> paymentInfoModel;
    std::optional<std::string> transactionId; // "id"
    std::optional<std::string> folioId; // "folioNumber"
    /// Carried through the flow, never sent.
    bool isFromFavorite = false;
    /// The approve reply, kept for the confirmation.
    std::optional<PurchaseApproveResponseModel> responseModel;
    /// The investor named on the chosen folio; set by the folio choice, not read from a record.
    std::optional<std::string> investorNameBasedOnFolio;

    /// Always a model, though declared to refuse a record.
    static std::optional<SipRequestModel> fromDict(Dict const& dictValues);

    /// The review's own key, made by the review: each approval body is sent under a key made of
    /// it and that body (`approvalKeyFor`), so a retry moves no money twice and a change is a new
    /// intent.
    std::optional<std::string> approvalKey;
    /// The flow's own key, made as the flow starts (`ensureSaveKey`) and copied to its review:
    /// every save of the flow is sent under it, so a save sent again after its answer was lost
    /// keeps to the record the first one made.
    std::optional<std::string> saveKey;

    bool operator==(SipRequestModel const&) const = default;
};

}

// SipRequestModel.h - one SIP registration, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the distributor and scheme parts always present, "id" and
/// "folioNumber" as text.
struct SipRequestModel {
    std::optional<DistributorModel> distributorModel;
    std::optional<TargetSchemeModel> schemeModel;
    std::optional<std::string> transactionId; // "id"
    std::optional<std::string> folioId; // "folioNumber"
    /// The investor named on the chosen folio; set by the folio choice, not read from a record.
    std::optional<std::string> investorNameBasedOnFolio;

    /// Always a model, though declared to refuse a record.
    static std::optional<SipRequestModel> fromDict(Dict const& dictValues);

    bool operator==(SipRequestModel const&) const = default;
};

}

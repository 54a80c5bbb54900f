// RedeemModel.h - one redemption, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the source part always present.
struct RedeemModel {
    std::optional<std::string> transactionId; // "transactionId"
    std::optional<SourceSchemeModel> sourceSchemeModel;

    /// Always a model, though declared to refuse a record.
    static std::optional<RedeemModel> fromDict(Dict const& dictValues);

    bool operator==(RedeemModel const&) const = default;
};

}

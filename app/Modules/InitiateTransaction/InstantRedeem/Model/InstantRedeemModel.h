// InstantRedeemModel.h - one instant redemption, carried from screen to screen.
#pragma once

#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemSourceSchemeModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Rebuilt from a flat dictionary: the source part always present.
struct InstantRedeemModel {
    std::optional<std::string> transactionId; // "id"
    std::optional<InstantRedeemSourceSchemeModel> sourceSchemeModel;

    /// Always a model, though declared to refuse a record.
    static std::optional<InstantRedeemModel> fromDict(Dict const& dictValues);

    bool operator==(InstantRedeemModel const&) const = default;
};

}

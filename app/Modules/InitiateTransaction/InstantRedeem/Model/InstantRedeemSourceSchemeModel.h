// InstantRedeemSourceSchemeModel.h - the folio and scheme an instant redemption is made from.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each text key counts only when it holds text.
struct InstantRedeemSourceSchemeModel {
    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;
    std::optional<std::string> schemeName;
    std::optional<std::string> maxAmount; // "amount": the most that may be redeemed at once, as the server gave it

    /// Always a model.
    static InstantRedeemSourceSchemeModel fromDict(Dict const& dictValues);

    bool operator==(InstantRedeemSourceSchemeModel const&) const = default;
};

}

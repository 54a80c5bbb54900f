// PurchaseSchemeModel.h - the scheme part of a purchase (and a flex-index target).
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Every field optional; a key counts only when it holds the expected JSON type.
struct PurchaseSchemeModel {
    std::optional<std::string> schemeCode;
    std::optional<std::string> dividendOption;
    std::optional<std::string> investmentOption;
    std::optional<double> amount;
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeType; // "LIQUID" marks a liquid scheme

    /// Always a model.
    static PurchaseSchemeModel fromDict(Dict const& dictValues);

    bool operator==(PurchaseSchemeModel const&) const = default;
};

}

// TargetSchemeModel.h - the scheme a transaction puts money or units into.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct TargetSchemeModel {
    std::optional<std::string> schemeCode;
    std::optional<std::string> dividendOption;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeType;

    /// The code from the last of "switchInSchemeCode", "targetScheme", "schemeCode" that holds
    /// text; "dividendOption" and "investmentOption"; name and type stay empty.
    static TargetSchemeModel fromDict(Dict const& dictValues);

    bool operator==(TargetSchemeModel const&) const = default;
};

}

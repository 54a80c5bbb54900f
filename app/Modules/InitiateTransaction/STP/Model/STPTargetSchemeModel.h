// STPTargetSchemeModel.h - the target part of an STP request.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// "targetSchemeCode", "dividendOption" and "investmentOption" as text; name and type stay empty.
struct STPTargetSchemeModel {
    std::optional<std::string> schemeCode;
    std::optional<std::string> dividendOption;
    std::optional<std::string> investmentOption;
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeType;

    /// Always a model.
    static STPTargetSchemeModel fromDict(Dict const& dictValues);

    bool operator==(STPTargetSchemeModel const&) const = default;
};

}

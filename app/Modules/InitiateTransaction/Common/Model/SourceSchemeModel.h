// SourceSchemeModel.h - the folio and scheme a transaction takes money or units from.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeValueModel.h"
#include "platform/json/DictFwd.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace plenwick {

struct SourceSchemeModel {
    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;
    std::optional<std::string> schemeName;
    SchemeValueModel schemeValue;
    std::optional<std::string> maxAmount;

    /// "folioNumber", and the scheme code from the last of "sourceSchemeCode",
    /// "switchOutSchemeCode", "schemeCode", "sourceScheme" that holds text. Name, holdings and
    /// maximum stay empty whatever the dictionary holds.
    static SourceSchemeModel fromDict(Dict const& dictValues);

    bool operator==(SourceSchemeModel const&) const = default;
};

/// The text of the last of `keys` that holds text, in the order given.
std::optional<std::string> lastTextOf(Dict const& dictValues, std::initializer_list<char const*> keys);

}

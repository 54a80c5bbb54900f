// SchemeModel.h - one item of a scheme list.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each key counts only when it holds text.
struct SchemeModel {
    std::optional<std::string> schemeCode;
    /// "schemeName" when the key is there (text or not), else "scheme"; "" when neither key is.
    std::optional<std::string> schemeName;
    /// The server's category ("EQUITY", "LIQUID"...).
    std::optional<std::string> schemeType;
    std::optional<std::string> maxAmount;

    /// Always a model.
    static SchemeModel fromDict(Dict const& dictValues);

    bool operator==(SchemeModel const&) const = default;
};

}

// FoliosSchemesModel.h - one scheme of a folio, with its current dividend option.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field is absent when its key is missing or holds no text.
struct FoliosSchemesModel {
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeCode;
    /// The current dividend option: "Y" reinvests, anything else pays out.
    std::optional<std::string> reinvest;

    static FoliosSchemesModel fromDict(Dict const& dictValues);

    bool operator==(FoliosSchemesModel const&) const = default;
};

}

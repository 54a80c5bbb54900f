// FolioModel.h - one folio of the investor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each key counts only when it holds its own JSON type (text, or a Boolean for the flags).
struct FolioModel {
    std::optional<std::string> folioId;
    std::optional<std::string> folioNumber;
    std::optional<bool> activeFlag;
    std::optional<bool> minorFlag;
    std::optional<std::string> investorName;

    /// Always a model.
    static FolioModel fromDict(Dict const& dictValues);

    bool operator==(FolioModel const&) const = default;
};

}

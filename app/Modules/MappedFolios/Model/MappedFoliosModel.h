// MappedFoliosModel.h - one folio the server maps to the investor.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct MappedFoliosModel {
    /// "folioNumber" when it is text.
    std::optional<std::string> folioNumber;

    static MappedFoliosModel fromDict(Dict const& dictValues);

    bool operator==(MappedFoliosModel const&) const = default;
};

}

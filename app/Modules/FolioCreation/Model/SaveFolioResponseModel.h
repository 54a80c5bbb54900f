// SaveFolioResponseModel.h - the reply to a folio save or submission.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct SaveFolioResponseModel {
    /// Carried; nothing reads it.
    std::optional<long long> currStep;
    std::optional<std::string> folioNumber;
    /// "id": the unfinished folio's id, sent back with every later save.
    std::optional<std::string> folioId;

    /// Always a model; a mistyped key leaves its field empty.
    static SaveFolioResponseModel fromDict(Dict const& dictValues);

    bool operator==(SaveFolioResponseModel const&) const = default;
};

}

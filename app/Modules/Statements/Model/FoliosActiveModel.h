// FoliosActiveModel.h - the investor's active folios, for the statement and unclaimed pickers.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// A field is empty when its key is missing or holds another JSON type.
struct FoliosActiveModel {
    std::optional<std::string> folioId;
    std::optional<std::string> folioNumber;
    std::optional<bool> activeFlag;

    static FoliosActiveModel fromDict(Dict const& dictValues);

    bool operator==(FoliosActiveModel const&) const = default;
};

/// "folioList" in the order received; none when it is missing or not an array of objects.
struct FoliosActiveListModel {
    std::optional<std::vector<FoliosActiveModel>> foliosActiveModelArray;

    static FoliosActiveListModel fromDict(Dict const& dictValues);
};

/// A folio picker row; shows the folio number ("" for none).
struct ActiveFoliosViewModel {
    FoliosActiveModel foliosActivemodel;
};

}

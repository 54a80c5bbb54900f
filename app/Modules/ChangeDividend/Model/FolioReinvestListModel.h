// FolioReinvestListModel.h - the schemes of a folio whose dividend option can be changed.
#pragma once

#include "app/Modules/Statements/Model/FoliosSchemesModel.h"

#include <optional>
#include <vector>

namespace plenwick {

struct FolioReinvestListModel {
    /// One record per element of "reinvestSchemeDTOs", in order; absent when the key is
    /// missing or holds no array of objects.
    std::optional<std::vector<FoliosSchemesModel>> folioReinvestArray;

    static FolioReinvestListModel fromDict(Dict const& dictValues);

    bool operator==(FolioReinvestListModel const&) const = default;
};

}

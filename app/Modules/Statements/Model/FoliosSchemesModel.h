// FoliosSchemesModel.h - one scheme of a folio, and the folio-schemes reply led by "All Schemes".
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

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

/// The schemes of a folio ("schemes"), led by {"schemeCode": "ALL", "schemeName": "All Schemes"};
/// none at all, not even that entry, when "schemes" is missing or not an array of objects.
struct FoliosSchemesListModel {
    std::optional<std::vector<FoliosSchemesModel>> foliosSchemesModelArray;

    static FoliosSchemesListModel fromDict(Dict const& dictValues);
};

/// A scheme picker row; shows the scheme's name ("" for none).
struct SchemeNamesViewModel {
    FoliosSchemesModel foliosSchemesModel;
};

}

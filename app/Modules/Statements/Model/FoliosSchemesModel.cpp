/*
 * Reads a folio's schemes into models behind a fixed leading entry, and gives the list out only if
 * every entry is an object.
 */
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FoliosSchemesModel FoliosSchemesModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "schemeName"), dict::string(dictValues, "schemeCode"),
        dict::string(dictValues, "reinvest") };
}

FoliosSchemesListModel FoliosSchemesListModel::fromDict(Dict const& dictValues)
{
    FoliosSchemesListModel model;
    auto const* schemes = dict::member(dictValues, "schemes");
    if (!schemes || !schemes->is_array())
        return model;
    std::vector<FoliosSchemesModel> list { { "All Schemes", "ALL", std::nullopt } };
    // One extra place for the leading entry: 2 schemes give 3 rows, and an empty array still gives
    // 1.
    list.reserve(schemes->size() + 1);
    for (auto const& scheme : *schemes) {
        if (!scheme.is_object())
            return model;
        list.push_back(FoliosSchemesModel::fromDict(scheme));
    }
    model.foliosSchemesModelArray = std::move(list);
    return model;
}

}

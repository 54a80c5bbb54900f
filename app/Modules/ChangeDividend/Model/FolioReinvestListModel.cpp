/*
 * Reads the "reinvestSchemeDTOs" array of a reply into scheme records, all or nothing.
 */
#include "app/Modules/ChangeDividend/Model/FolioReinvestListModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FolioReinvestListModel FolioReinvestListModel::fromDict(Dict const& dictValues)
{
    FolioReinvestListModel model;
    auto const* items = dict::member(dictValues, "reinvestSchemeDTOs");
    if (!items || !items->is_array())
        return model;
    // Filled aside so that one non-object element leaves the result absent, not half full; an
    // empty array gives a present, empty list.
    std::vector<FoliosSchemesModel> schemes;
    schemes.reserve(items->size());
    for (auto const& item : *items) {
        if (!item.is_object())
            return model;
        schemes.push_back(FoliosSchemesModel::fromDict(item));
    }
    model.folioReinvestArray = std::move(schemes);
    return model;
}

}

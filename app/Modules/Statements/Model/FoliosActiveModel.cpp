/*
 * Reads the active-folio reply into models, all or nothing: the list is filled in only once every
 * entry has proved to be an object.
 */
#include "app/Modules/Statements/Model/FoliosActiveModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FoliosActiveModel FoliosActiveModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "folioId"), dict::string(dictValues, "folioNumber"), dict::boolean(dictValues, "activeFlag") };
}

FoliosActiveListModel FoliosActiveListModel::fromDict(Dict const& dictValues)
{
    FoliosActiveListModel model;
    auto const* folios = dict::member(dictValues, "folioList");
    if (!folios || !folios->is_array())
        return model;
    std::vector<FoliosActiveModel> list;
    list.reserve(folios->size());
    for (auto const& folio : *folios) {
        // One entry of another type discards the folios already read: an object followed by the
        // number 7 gives no list, not a list of one.
        if (!folio.is_object())
            return model;
        list.push_back(FoliosActiveModel::fromDict(folio));
    }
    model.foliosActiveModelArray = std::move(list);
    return model;
}

}

/*
 * Turns the server's favourites reply into typed rows.
 */
#include "app/Modules/Favourites/Model/FavouritesListModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FavouritesModel FavouritesModel::fromDict(Dict const& dictValues)
{
    // Values are matched to fields by position. All five have the same type, so a wrong order
    // would still compile.
    return { dict::string(dictValues, "transactionId"), dict::string(dictValues, "folioNumber"), dict::string(dictValues, "transactionType"),
        dict::string(dictValues, "initiatedDate"), dict::string(dictValues, "schemeName") };
}

FavouritesListModel FavouritesListModel::fromDict(Dict const& dictValues)
{
    FavouritesListModel model;
    auto const* list = dict::member(dictValues, "result");
    if (!list || !list->is_array())
        return model;
    std::vector<FavouritesModel> favourites;
    favourites.reserve(list->size());
    for (auto const& item : *list) {
        // One entry that is not an object discards the whole list. An empty array, by contrast,
        // gives an empty list, not none.
        if (!item.is_object())
            return model;
        favourites.push_back(FavouritesModel::fromDict(item));
    }
    model.favouritesModels = std::move(favourites);
    return model;
}

}

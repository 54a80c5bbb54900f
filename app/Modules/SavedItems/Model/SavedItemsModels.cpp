/*
 * Reads the server's lists of unfinished transactions and drafted folios into models. Each list
 * model hands its key to objectList, which calls the row model's fromDict for every element.
 */
#include "app/Modules/SavedItems/Model/SavedItemsModels.h"

#include "platform/json/Dict.h"

namespace plenwick {

namespace {

// A list of objects or none: one element of another type voids the whole list.
template<class Model>
std::optional<std::vector<Model>> objectList(Dict const& dictValues, char const* key)
{
    // A missing key or a non-list gives none, but an empty list gives an engaged, empty vector.
    // For example, [{}, 5] gives none, because 5 is not an object.
    auto const* list = dict::member(dictValues, key);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<Model> models;
    for (auto const& item : *list) {
        if (!item.is_object())
            return std::nullopt;
        models.push_back(Model::fromDict(item));
    }
    return models;
}

}

SavedTransactionModel SavedTransactionModel::fromDict(Dict const& dictValues)
{
    // The values are matched to the struct's fields by position. Since all are optional strings,
    // two in the wrong order would still compile.
    return { dict::string(dictValues, "transactionId"), dict::string(dictValues, "compositeTransactionId"),
        dict::string(dictValues, "status"), dict::string(dictValues, "transactionType"), dict::string(dictValues, "initiateDate"),
        dict::string(dictValues, "schemeName"), dict::string(dictValues, "type") };
}

SavedTransactionsListModel SavedTransactionsListModel::fromDict(Dict const& dictValues)
{
    return { objectList<SavedTransactionModel>(dictValues, "result") };
}

SavedFoliosModel SavedFoliosModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "folioId"), dict::string(dictValues, "lastModified"), dict::string(dictValues, "holdingStatus"),
        dict::string(dictValues, "investorName"), dict::boolean(dictValues, "minor"), dict::string(dictValues, "taxStatusDescription") };
}

SavedFoliosListModel SavedFoliosListModel::fromDict(Dict const& dictValues)
{
    return { objectList<SavedFoliosModel>(dictValues, "folioDTOs") };
}

}

/*
 * Builds the investment snapshot from nested JSON, from the top down: the snapshot reads its asset
 * classes, and each class reads its own top schemes through the same list helper. The parts are
 * read independently, so a reply without totals still yields its classes.
 */
#include "app/Modules/Dashboard/Model/InvestmentSnapshotModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

/// A list member whose elements are all objects; none otherwise.
template<class Model>
static std::optional<std::vector<Model>> readObjectList(Dict const& dictValues, char const* key)
{
    auto const* list = dict::member(dictValues, key);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<Model> models;
    for (auto const& item : *list) {
        if (!item.is_object())
            return std::nullopt; // one element that is no object spoils the list
        models.push_back(Model::fromDict(item));
    }
    // Empty, not none, when the JSON list has no elements.
    return models;
}

TopSchemeModel TopSchemeModel::fromDict(Dict const& dictValues)
{
    return { dict::string(dictValues, "schemeName"), dict::number(dictValues, "totalAmount") };
}

AumModel AumModel::fromDict(Dict const& dictValues)
{
    // The values are matched to the fields by position; amount and percentage share a type, so
    // swapping them would still compile.
    return { dict::number(dictValues, "amount"), dict::string(dictValues, "aumType"), dict::number(dictValues, "percentage"),
        readObjectList<TopSchemeModel>(dictValues, "topSchemesList") };
}

InvestmentSnapshotModel InvestmentSnapshotModel::fromDict(Dict const& dictValues)
{
    InvestmentSnapshotModel model;
    // The range is checked before the cast: -1, or 3000000000 where int has 32 bits, leaves the
    // count none instead of a wrong number.
    if (auto count = dict::integer(dictValues, "schemeCount"); count && *count >= 0 && *count <= std::numeric_limits<int>::max())
        model.schemeCount = static_cast<int>(*count);
    if (auto const* totals = dict::member(dictValues, "constantDataDTO"); totals && totals->is_object()) {
        model.totalCurrentPercentage = dict::number(*totals, "totalCurrentPercentage");
        model.totalCurrentValue = dict::number(*totals, "totalCurrentValue");
        model.totalPurchaseValue = dict::number(*totals, "totalPurchaseValue");
    }
    if (auto const* schemes = dict::member(dictValues, "schemesResponseDTO"); schemes && schemes->is_object())
        model.aumAndSchemesStatsList = readObjectList<AumModel>(*schemes, "aumAndSchemesStatsList");
    return model;
}

}

/*
 * Reads the contributor reply from JSON into optional fields. The reply's list and the two series
 * inside each contributor go through one helper, which takes a reader for the element type and
 * gives up the whole list at the first element that fails.
 */
#include "app/Modules/Dashboard/Model/ContributorChangeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

/// Every element read by `read`, or none when one does not read.
template<class T, class Read>
static std::optional<std::vector<T>> readList(Dict const& dictValues, char const* key, Read read)
{
    auto const* list = dict::member(dictValues, key);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<T> values;
    for (auto const& item : *list) {
        // [1.5, "x", 2] gives none, not [1.5, 2]: leaving out one value would shift the later ones
        // against their dates.
        auto value = read(item);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    // An empty JSON list ends here as an empty vector, which differs from none.
    return values;
}

ContributorModel ContributorModel::fromDict(Dict const& dictValues)
{
    ContributorModel model;
    model.schemeName = dict::string(dictValues, "schemeName");
    model.percentChangeInNav = dict::number(dictValues, "percentChangeInNav");
    model.changeInNav = dict::number(dictValues, "changeInNav");
    model.navDataList = readList<double>(dictValues, "navDataList",
        [](Dict const& item) { return item.is_number() ? std::optional(item.get<double>()) : std::nullopt; });
    model.navDateList = readList<std::string>(dictValues, "navDateList",
        [](Dict const& item) { return item.is_string() ? std::optional(item.get<std::string>()) : std::nullopt; });
    return model;
}

ContributorChangeModel ContributorChangeModel::fromDict(Dict const& dictValues)
{
    // Only an element that is no object spoils the list; a contributor with fields missing still
    // counts.
    return { readList<ContributorModel>(dictValues, "contributorList",
        [](Dict const& item) { return item.is_object() ? std::optional(ContributorModel::fromDict(item)) : std::nullopt; }) };
}

}

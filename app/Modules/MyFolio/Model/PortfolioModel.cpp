/*
 * Turns one holding record into a model key by key, with no field required: an empty object gives
 * a model with nothing set.
 */
#include "app/Modules/MyFolio/Model/PortfolioModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

// Takes the array whole or not at all: ["A", 1] gives nullopt, while [] gives an empty vector, so
// a caller can tell an empty list from an unreadable one.
static std::optional<std::vector<std::string>> strings(Dict const& dictValues, char const* key)
{
    auto const* items = dict::member(dictValues, key);
    if (!items || !items->is_array())
        return std::nullopt;
    std::vector<std::string> values;
    for (auto const& item : *items) {
        if (!item.is_string())
            return std::nullopt;
        values.push_back(item.get<std::string>());
    }
    return values;
}

PortfolioModel PortfolioModel::fromDict(Dict const& dictValues)
{
    PortfolioModel model;
    model.schemeName = dict::string(dictValues, "scheme");
    model.schemeCode = dict::string(dictValues, "schemeCode");
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.costValue = dict::number(dictValues, "purchaseValue");
    model.marketValue = dict::number(dictValues, "currentValue");
    model.closingUnits = dict::number(dictValues, "totalUnit");
    // Both NAV figures are read as text, unlike the amounts around them, so a JSON number here
    // leaves the field empty.
    model.nav = dict::string(dictValues, "nav");
    model.avgNav = dict::string(dictValues, "navAverage");
    model.xirr = dict::number(dictValues, "irr");
    model.asOn = dict::string(dictValues, "navDate");
    model.actionsArray = strings(dictValues, "action");
    return model;
}

}

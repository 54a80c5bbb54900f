/*
 * Reads one plan from its JSON object. Each key is read on its own, so a bad value empties its own
 * field and leaves the others alone; whether the plan is complete is for the model's users to
 * test.
 */
#include "app/Modules/SystematicCorner/Model/SCModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

// All or nothing: ["Cancel", "Pause"] gives both texts, ["Cancel", 5] gives no list, and [] gives
// an empty list, which differs from a missing key.
static std::optional<std::vector<std::string>> texts(Dict const& dictValues, char const* key)
{
    auto const* list = dict::member(dictValues, key);
    if (!list || !list->is_array())
        return std::nullopt;
    std::vector<std::string> values;
    values.reserve(list->size());
    for (auto const& value : *list) {
        if (!value.is_string())
            return std::nullopt; // a list with anything but texts is no list of actions
        values.push_back(value.get<std::string>());
    }
    return values;
}

SCModel SCModel::fromDict(Dict const& dictValues)
{
    SCModel model;
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.type = dict::string(dictValues, "type");
    model.toScheme = dict::string(dictValues, "toScheme");
    model.startDate = dict::string(dictValues, "startDate");
    model.endDate = dict::string(dictValues, "endDate");
    model.amount = dict::number(dictValues, "amount");
    model.units = dict::number(dictValues, "units");
    model.status = dict::string(dictValues, "status");
    model.actions = texts(dictValues, "actions");
    model.identifier = dict::string(dictValues, "id");
    model.schemeCode = dict::string(dictValues, "schemeCode");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.frequency = dict::string(dictValues, "frequency");
    model.sourceScheme = dict::string(dictValues, "sourceScheme");
    // Copied from the "id" just read, so it must stay after that line; a "transactionId" key in
    // the JSON is not looked at.
    model.transactionId = model.identifier;
    return model;
}

}

/*
 * Picks the source folio and scheme code from a dictionary whose code may sit under several keys,
 * and starts the holdings from an empty dictionary.
 */
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<std::string> lastTextOf(Dict const& dictValues, std::initializer_list<char const*> keys)
{
    std::optional<std::string> found;
    for (char const* key : keys) {
        // A key without text is skipped, so it cannot erase an earlier find: with "schemeCode" as
        // "A" and "sourceScheme" as null, the result stays "A".
        if (auto text = dict::string(dictValues, key))
            found = std::move(text);
    }
    return found;
}

SourceSchemeModel SourceSchemeModel::fromDict(Dict const& dictValues)
{
    SourceSchemeModel model;
    model.folioNumber = dict::string(dictValues, "folioNumber");
    model.schemeCode = lastTextOf(dictValues, { "sourceSchemeCode", "switchOutSchemeCode", "schemeCode", "sourceScheme" });
    model.schemeValue = SchemeValueModel::fromDict(Dict::object());
    return model;
}

}

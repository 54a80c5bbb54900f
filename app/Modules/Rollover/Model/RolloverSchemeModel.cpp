/*
 * Reads a scheme and the folios nested in it, each level through its own `fromDict`. Malformed
 * parts are left out or read as empty, so a scheme always comes back.
 */
#include "app/Modules/Rollover/Model/RolloverSchemeModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

FolioDetailModel FolioDetailModel::fromDict(Dict const& dictValues)
{
    auto const* value = dict::member(dictValues, "currentValue");
    // An empty object stands in for unusable holdings, so the folio keeps its number.
    return { dict::string(dictValues, "folioNumber"),
        SchemeValueModel::fromDict(value && value->is_object() ? *value : Dict::object()) };
}

RolloverSchemeModel RolloverSchemeModel::fromDict(Dict const& dictValues)
{
    RolloverSchemeModel model {
        .schemeCode = dict::string(dictValues, "schemeCode"),
        .schemeName = dict::string(dictValues, "schemeName"),
        .rolloverInitiatedDate = dict::string(dictValues, "rolloverInitiatedDate"),
        .rolloverExpiryDate = dict::string(dictValues, "rolloverExpiryDate"),
        .folioDetails = {},
    };
    auto const* folios = dict::member(dictValues, "folioDetails");
    // Without a list the scheme is still returned, with the fields read above and no folios.
    if (!folios || !folios->is_array())
        return model;
    for (auto const& folio : *folios) {
        // Only records make folios: anything else in the list is skipped.
        if (folio.is_object())
            model.folioDetails.push_back(FolioDetailModel::fromDict(folio));
    }
    return model;
}

}

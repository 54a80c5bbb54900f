/*
 * Reads the folio numbers out of a reply's dictionary, the whole list or none of it.
 */
#include "app/Modules/MyFolio/Model/MyFolioListModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

MyFolioListModel MyFolioListModel::fromDict(Dict const& dictValues)
{
    MyFolioListModel model;
    auto const* folioMap = dict::member(dictValues, "folioMap");
    if (!folioMap || !folioMap->is_array())
        return model;
    // Gathered apart from the model, so that ["12", 7] returns with the list unset rather than
    // with one entry.
    std::vector<MyFolioNumberModel> folios;
    for (auto const& item : *folioMap) {
        if (!item.is_string())
            return model;
        folios.push_back({ item.get<std::string>() });
    }
    model.folioNumbersList = std::move(folios);
    return model;
}

}

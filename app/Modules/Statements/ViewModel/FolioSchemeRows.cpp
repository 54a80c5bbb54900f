#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"

#include "app/Modules/Statements/DataController/StatementsAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<ActiveFoliosReply> activeFolioRows(StatementsAPI& API)
{
    return API.folioActiveListAPI().observeOn(rx::MainScheduler::instance).map([](FoliosActiveListReply const& reply) {
        if (!reply.success || !reply.payload || !reply.payload->foliosActiveModelArray)
            return ActiveFoliosReply { reply.success, reply.message, std::nullopt };
        std::vector<ActiveFoliosViewModel> rows;
        for (auto const& folio : *reply.payload->foliosActiveModelArray)
            rows.push_back({ folio });
        return ActiveFoliosReply { true, reply.message, std::move(rows) };
    });
}

rx::Observable<SchemeNamesReply> schemeNameRows(StatementsAPI& API, std::string const& folioNumber)
{
    return API.folioSchemesAPI(Dict { { "folioNumber", folioNumber } })
        .observeOn(rx::MainScheduler::instance)
        .map([](FoliosSchemesListReply const& reply) {
            if (!reply.success || !reply.payload || !reply.payload->foliosSchemesModelArray)
                return SchemeNamesReply { reply.success, reply.message, std::nullopt };
            std::vector<SchemeNamesViewModel> rows;
            for (auto const& scheme : *reply.payload->foliosSchemesModelArray)
                rows.push_back({ scheme });
            return SchemeNamesReply { true, reply.message, std::move(rows) };
        });
}

int pickerRowCount(StatementsPickerType type, std::vector<ActiveFoliosViewModel> const& folios, std::vector<SchemeNamesViewModel> const& schemes)
{
    if (type == StatementsPickerType::activeFolios)
        return static_cast<int>(folios.size());
    if (type == StatementsPickerType::schemeNames)
        return static_cast<int>(schemes.size());
    return 0;
}

std::string pickerRowTitle(StatementsPickerType type, std::vector<ActiveFoliosViewModel> const& folios, std::vector<SchemeNamesViewModel> const& schemes,
    int row)
{
    if (row < 0)
        return "";
    auto index = static_cast<size_t>(row);
    if (type == StatementsPickerType::activeFolios)
        return index < folios.size() ? folios[index].foliosActivemodel.folioNumber.value_or("") : "";
    if (type == StatementsPickerType::schemeNames)
        return index < schemes.size() ? schemes[index].foliosSchemesModel.schemeName.value_or("") : "";
    return "";
}

}

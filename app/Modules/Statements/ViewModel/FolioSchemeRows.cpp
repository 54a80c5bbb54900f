/*
 * Fetches folios or schemes and turns each record of the reply into a picker row, in the order
 * received. Both lookups work alike: the reply moves to the main scheduler and is then mapped, so
 * a subscriber can hand the rows straight to the UI. The title functions supply the text for such
 * a row.
 */
#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"

#include "app/Modules/Statements/DataController/StatementsAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<ActiveFoliosReply> activeFolioRows(StatementsAPI& API)
{
    return API.folioActiveListAPI().observeOn(rx::MainScheduler::instance).map([](FoliosActiveListReply const& reply) {
        // A failure and a success without a list both leave here with their own flag and message,
        // so a caller must test the payload as well as success. An empty list goes on and gives an
        // empty vector.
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

std::string folioRowTitle(ActiveFoliosViewModel const& row)
{
    // A folio without a number reads as a blank row.
    return row.foliosActivemodel.folioNumber.value_or("");
}

std::string schemeRowTitle(SchemeNamesViewModel const& row)
{
    return row.foliosSchemesModel.schemeName.value_or("");
}

}

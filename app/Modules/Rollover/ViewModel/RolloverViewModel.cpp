/*
 * Holds the chosen folio number and turns API replies into streams for the rollover screen.
 * updateFolioNumber stores the number that rolloverHistory sends, so it has to run before the
 * history is asked for.
 */
#include "app/Modules/Rollover/ViewModel/RolloverViewModel.h"

#include "app/Modules/Rollover/DataController/MakeRolloverAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

RolloverViewModel::RolloverViewModel() = default;
RolloverViewModel::~RolloverViewModel() = default;

void RolloverViewModel::updateFolioNumber(FolioViewModel const& folioViewModel)
{
    folioNumber.setValue(folioViewModel.folioModel.folioNumber.value_or(""));
}

rx::Observable<RolloverSchemesListReply> RolloverViewModel::rolloverSchemes(std::shared_ptr<MakeRolloverAPI> const& API) const
{
    return API->rolloverSchemes().observeOn(rx::MainScheduler::instance);
}

rx::Observable<FolioRowsReply> RolloverViewModel::folioList(std::shared_ptr<MakeTransactionAPI> const& API) const
{
    return folioRows(API);
}

rx::Observable<RolloverHistoryRowsReply> RolloverViewModel::rolloverHistory(std::shared_ptr<MakeRolloverAPI> const& API) const
{
    // The number is read here, when the method is called, so a stream already returned keeps the
    // old folio after a change.
    return API->rolloverHistory(folioNumber.value())
        .observeOn(rx::MainScheduler::instance)
        .map([](RolloverHistoryReply const& reply) {
            RolloverHistoryRowsReply rows { reply.success, reply.message, std::nullopt };
            // Good replies without a payload stay good with none, while an empty list gives an
            // engaged, empty vector.
            if (reply.success && reply.payload) {
                rows.payload.emplace();
                rows.payload->reserve(reply.payload->size());
                for (auto const& record : *reply.payload)
                    rows.payload->push_back({ record });
            }
            return rows;
        })
        .shareReplay(1);
}

}

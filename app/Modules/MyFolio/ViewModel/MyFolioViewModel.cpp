/*
 * Asks for the folio list, moves the reply to the main queue and turns it into rows, keeping the
 * latest rows in the view model for replies that bring no list.
 */
#include "app/Modules/MyFolio/ViewModel/MyFolioViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

// The mapping writes to this view model, so it must outlive the subscription.
rx::Observable<MyFolioRowsReply> MyFolioViewModel::myFolioList(std::shared_ptr<MyFolioAPI> const& API)
{
    // The server's list takes one empty pair, which URL encoding writes as "?=".
    return API->myFoliosList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([this](MyFolioListReply const& reply) -> MyFolioRowsReply {
            auto const& [success, message, model] = reply;
            if (!success || !model)
                return { success, message, std::nullopt };
            if (model->folioNumbersList) {
                std::vector<MyFolioCellViewModel> rows;
                // A folio without a number still gets a row, with "" as its text, so rows and
                // folios match by index.
                for (auto const& folio : *model->folioNumbersList)
                    rows.push_back({ folio.folioNumber.value_or("") });
                myFolioCellViewModels = std::move(rows);
            }
            return { true, message, myFolioCellViewModels };
        });
}

}

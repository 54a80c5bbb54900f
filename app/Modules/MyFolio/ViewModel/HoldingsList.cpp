/*
 * Turns scheme types, last-row signals and retries into requests for holdings, and each reply into
 * a page of rows. The constructor gives PagedList a fetch function that builds the request with
 * body and converts the reply with page. A second subscription to the same replies keeps the count
 * and the totals.
 */
#include "app/Modules/MyFolio/ViewModel/HoldingsList.h"

#include "platform/json/Dict.h"

namespace plenwick {

HoldingsList::HoldingsList(Input const& input, std::shared_ptr<MyFolioAPI> API, std::optional<std::string> folioNumber)
    : pages_({ .firstPage = input.schemeType, .nextPage = input.lastRowShown, .retry = input.retry },
          [API = std::move(API), folioNumber = std::move(folioNumber)](std::string const& schemeType, int pageIndex) {
              return API->portfoliosListAPI(body(folioNumber, pageIndex, schemeType)).map(page);
          },
          NewQuery::clearsRows)
{
    // Subscribed before any screen: the state is current when the screen reads the reply.
    pages_.replies()
        .subscribe([this](HoldingsPages::PageEvent const& event) {
            // A failed reply, or one without a page, leaves the count and the totals as they were.
            if (!event.reply.success || !event.reply.payload)
                return;
            // The count is overwritten by each page, and page turns a missing count into 0; totals
            // change only when a page has them.
            totalCount = event.reply.payload->totalCount;
            if (auto const& totals = event.reply.payload->info.totals)
                constantDataViewModel = MyFolioConstantDataViewModel { *totals };
        })
        .disposed(disposeBag_);
}

Dict HoldingsList::body(std::optional<std::string> const& folioNumber, int pageIndex, std::string const& schemeType)
{
    Dict parameters { { "pageIndex", pageIndex }, { "pageLimit", pageLimit }, { "schemeType", schemeType } };
    if (folioNumber)
        parameters["folioNumber"] = *folioNumber;
    return parameters;
}

Reply<HoldingsPage> HoldingsList::page(PortfolioListReply const& reply)
{
    auto const& [success, message, model] = reply;
    // A success without a model still reports success, so readers must check the payload as well.
    if (!success || !model)
        return { success, message, std::nullopt };
    HoldingsPage holdings;
    holdings.totalCount = model->totalCount.value_or(0);
    // A missing list and an empty one both give zero rows; hasList tells them apart.
    holdings.info = { model->folioConstantDataModel, model->portfolioModels.has_value() };
    if (model->portfolioModels) {
        holdings.rows.reserve(model->portfolioModels->size());
        for (auto const& holding : *model->portfolioModels)
            holdings.rows.push_back({ holding });
    }
    return { true, message, std::move(holdings) };
}

}

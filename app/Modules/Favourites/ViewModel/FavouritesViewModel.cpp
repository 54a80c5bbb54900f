/*
 * Turns the filter into request parameters and the replies into table rows. Both requests switch
 * to the main scheduler, so subscribers can touch the UI. The filter is read when a request is
 * made; a later change affects the next one.
 */
#include "app/Modules/Favourites/ViewModel/FavouritesViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

Dict FavouritesViewModel::listParameters() const
{
    auto const& filter = favouriteFilterModel;
    // A filter with just a start date sends "ALL", that date and "".
    return Dict { { "transactionType", filter && filter->transactionType ? *filter->transactionType : "ALL" },
        { "fromDate", filter ? filter->fromDate.value_or("") : "" }, { "toDate", filter ? filter->toDate.value_or("") : "" } };
}

rx::Observable<FavouriteRowsReply> FavouritesViewModel::favouritesListAPI(std::shared_ptr<FavouritesListAPI> const& API) const
{
    return API->favouritesListAPI(listParameters()).observeOn(rx::MainScheduler::instance).map([](FavouritesListReply const& reply) -> FavouriteRowsReply {
        // A success without a list stays a success with no payload, while an empty list gives an
        // empty vector, so callers can tell them apart.
        if (!reply.success || !reply.payload || !reply.payload->favouritesModels)
            return { reply.success, reply.message, std::nullopt };
        std::vector<FavouritesCellViewModel> rows;
        for (auto const& favourite : *reply.payload->favouritesModels)
            rows.push_back({ favourite });
        return { true, reply.message, std::move(rows) };
    });
}

rx::Observable<StatusReply> FavouritesViewModel::deleteFavouritesTransaction(std::shared_ptr<FavouritesListAPI> const& API, std::string const& transactionID) const
{
    return API->deleteFavouriteTransactionAPI(transactionID).observeOn(rx::MainScheduler::instance);
}

void FavouritesViewModel::initializeFilterModel()
{
    favouriteFilterModel = FavouriteFilterModel { "", "", "ALL" };
}

}

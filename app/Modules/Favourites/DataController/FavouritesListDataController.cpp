/*
 * Sends the two favourites requests through the shared base controller: a JSON POST that reads the
 * list, and a GET that removes one entry. Both return streams of replies, so callers handle
 * failure as a value.
 */
#include "app/Modules/Favourites/DataController/FavouritesListDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"

namespace plenwick {

FavouritesListAPI::~FavouritesListAPI() = default;

rx::Observable<FavouritesListReply> FavouritesListDataController::favouritesListAPI(Dict const& parameters)
{
    return baseDataController().request<FavouritesListModel>(
        { .endPoint = EndPointUrl::favouritesList, .method = RequestMethod::post, .parameters = parameters, .encoding = RequestEncoding::JSONEncoding },
        readModel<FavouritesListModel>);
}

rx::Observable<StatusReply> FavouritesListDataController::deleteFavouriteTransactionAPI(std::string const& transactionID)
{
    // An empty id would leave the path without the entry it should name, so a ready failure is
    // returned instead of a request.
    if (transactionID.empty())
        return rx::just(StatusReply { false, genericFailureMessage, std::nullopt });
    // The id travels as a path segment, which is why the parameters are an empty object.
    return baseDataController().request({ .endPoint = EndPointUrl::deleteFavourite, .method = RequestMethod::get, .parameters = Dict::object(),
        .encoding = RequestEncoding::URLEncoding, .pathSegments = { transactionID } });
}

}

/*
 * Marks one transaction as a favourite with a GET whose path ends in the transaction's id, and
 * hands back the status reply as a stream. The URL helper and the request name the same endpoint
 * and segment, so they must change together.
 */
#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

MarkFavouriteAPI::~MarkFavouriteAPI() = default;

std::string MarkFavouriteDataController::markFavUrl(std::string const& transactionId) const
{
    return baseDataController().url(EndPointUrl::markFavouriteTransaction, { transactionId });
}

rx::Observable<MarkFavouriteReply> MarkFavouriteDataController::markFavourite(std::string const& transactionId)
{
    // An empty id would leave the path's last segment blank, so it is answered here.
    if (transactionId.empty())
        return rx::just(MarkFavouriteReply { false, store::localizedString(genericFailureMessage), std::nullopt });
    return baseDataController().request({ .endPoint = EndPointUrl::markFavouriteTransaction,
        .method = RequestMethod::get,
        .encoding = RequestEncoding::URLEncoding,
        .pathSegments = { transactionId } });
}

}

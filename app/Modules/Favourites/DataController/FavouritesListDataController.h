// FavouritesListDataController.h - the favourites list and the removal of a favourite.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Favourites/Model/FavouritesListModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

using FavouritesListReply = Reply<FavouritesListModel>;

/// One reply, then completion; never an error.
class FavouritesListAPI {
public:
    virtual ~FavouritesListAPI();
    virtual rx::Observable<FavouritesListReply> favouritesListAPI(Dict const& parameters) = 0;
    /// An empty id sends nothing and yields a failure.
    virtual rx::Observable<StatusReply> deleteFavouriteTransactionAPI(std::string const& transactionID) = 0;
};

class FavouritesListDataController final : public FavouritesListAPI, public DataControllerProtocol {
public:
    rx::Observable<FavouritesListReply> favouritesListAPI(Dict const& parameters) override;
    rx::Observable<StatusReply> deleteFavouriteTransactionAPI(std::string const& transactionID) override;
};

}

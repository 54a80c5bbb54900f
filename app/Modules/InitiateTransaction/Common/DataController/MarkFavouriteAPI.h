// MarkFavouriteAPI.h - marking a finished transaction as a favourite.
#pragma once

#include "app/Helper/Reply.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

using MarkFavouriteReply = StatusReply;

class MarkFavouriteAPI {
public:
    virtual ~MarkFavouriteAPI();
    /// One reply (success and the server's message), then completion; never errors.
    virtual rx::Observable<MarkFavouriteReply> markFavourite(std::string const& transactionId) = 0;
};

}

// MarkFavouriteDataController.h - the favourite request over the pipeline.
#pragma once

#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteAPI.h"

namespace plenwick {

/// GET "/makeFavouriteTransaction/<id>", the id encoded as one path segment; the reply's data is
/// ignored. Without an id nothing is sent and the reply is a failure.
class MarkFavouriteDataController final : public MarkFavouriteAPI {
public:
    std::string markFavUrl(std::string const& transactionId) const;
    rx::Observable<MarkFavouriteReply> markFavourite(std::string const& transactionId) override;
};

}

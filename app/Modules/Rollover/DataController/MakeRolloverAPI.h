// MakeRolloverAPI.h - the server calls of a rollover.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/Rollover/Model/RolloverDetailModel.h"
#include "app/Modules/Rollover/Model/RolloverSchemeModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

using RolloverSchemesReply = Reply<std::vector<RolloverSchemeModel>>;
using RolloverHistoryReply = Reply<std::vector<RolloverDetailModel>>;
using RolloverCreateReply = Reply<SaveTransactionResponseModel>;

/// Each call delivers one reply, then completes; never an error. A failure carries the
/// pipeline's or the server's message and no payload.
class MakeRolloverAPI {
public:
    virtual ~MakeRolloverAPI();

    /// The schemes open for rollover; no payload when data has no list under "schemes".
    virtual rx::Observable<RolloverSchemesReply> rolloverSchemes() = 0;
    /// Creates a rollover request from `parameters`, sent unchanged; a failure without the
    /// server's answer says that the outcome is not known.
    virtual rx::Observable<RolloverCreateReply> approveRollover(Dict const& parameters) = 0;
    /// The folio's requests: the cancelled ones first, then the registered ones.
    virtual rx::Observable<RolloverHistoryReply> rolloverHistory(std::string const& folioNumber) = 0;
};

}

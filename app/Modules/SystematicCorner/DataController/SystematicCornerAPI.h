// SystematicCornerAPI.h - the systematic corner's requests.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/SystematicCorner/Model/SCListModel.h"
#include "app/Modules/SystematicCorner/Model/SystematicTransactionSummaryModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

using SCListReply = Reply<SCListModel>;
using SystematicSummaryReply = Reply<SystematicTransactionSummaryModel>;
using CancelTransactionReply = StatusReply;

/// Each operation takes its JSON body as given and yields one reply, then completes; never an
/// error (a failure is a reply with the pipeline's or the server's message).
class SystematicCornerAPI {
public:
    virtual ~SystematicCornerAPI();
    /// One page of plans ("pageIndex", "type", "status", "pageLimit"); a page when the reply
    /// carried a data object.
    virtual rx::Observable<SCListReply> systematicCornersList(Dict const& parameters) = 0;
    /// Cancels a plan ("transactionId", "transactionType"); a successful reply's
    /// "trnxActionMsg" replaces its message. No payload.
    virtual rx::Observable<CancelTransactionReply> cancelActiveTransaction(Dict const& parameters) = 0;
    /// The plan's cancellation summary, when the reply's data holds a "summary" object.
    virtual rx::Observable<SystematicSummaryReply> systematicTransactionSummary(Dict const& parameters) = 0;
};

}

// SCDataController.h - the systematic corner's requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/SystematicCorner/DataController/SystematicCornerAPI.h"

namespace plenwick {

/// POSTs the three requests with their parameters as the JSON body: "/portfolio/systematic-corner",
/// "/transaction/cancel" and "/transaction/cancel/summary". Keeps no state between calls.
class SCDataController final : public SystematicCornerAPI, public DataControllerProtocol {
public:
    rx::Observable<SCListReply> systematicCornersList(Dict const& parameters) override;
    rx::Observable<CancelTransactionReply> cancelActiveTransaction(Dict const& parameters) override;
    rx::Observable<SystematicSummaryReply> systematicTransactionSummary(Dict const& parameters) override;
};

}

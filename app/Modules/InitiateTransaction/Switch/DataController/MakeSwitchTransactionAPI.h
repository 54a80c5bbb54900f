// MakeSwitchTransactionAPI.h - the server calls of a switch.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SchemeValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct SwitchModel;

using SchemeValidationReply = Reply<SchemeValidationModel>;
using SaveSwitchReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's id, when the reply's data holds it as text under "data".
using ApproveSwitchReply = Reply<std::string>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes. A failure carries the pipeline's or the server's message and no
/// payload.
class MakeSwitchTransactionAPI {
public:
    virtual ~MakeSwitchTransactionAPI();

    /// One scheme's switch limits in a folio: POST "/schemeValidation/<type>" with
    /// {"schemeCode","folioNo"}. A target's ask names the scheme switched out of
    /// ("switchOutSchemeCode"), so that the server refuses a switch into it; the source's own
    /// ask passes none.
    virtual rx::Observable<SchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType,
        std::string const& folio, std::string const& sourceSchemeCode) = 0;
    virtual rx::Observable<SaveSwitchReply> saveSwitch(SwitchModel const& switchModel) = 0;
    virtual rx::Observable<ApproveSwitchReply> approveSwitch(SwitchModel const& switchModel) = 0;
};

}

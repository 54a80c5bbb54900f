// MakeSWPTransactionAPI.h - the SWP flow's server calls.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct SWPRequestModel;

using SWPSchemeValidationReply = Reply<SWPSchemeValidationModel>;
using SaveSWPReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's reference.
using ApproveSWPReply = Reply<std::string>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors.
class MakeSWPTransactionAPI {
public:
    virtual ~MakeSWPTransactionAPI();

    virtual rx::Observable<SWPSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType) = 0;
    virtual rx::Observable<SaveSWPReply> saveSWPTransaction(SWPRequestModel const& request) = 0;
    /// The reference is the text under "data" inside the reply's data.
    virtual rx::Observable<ApproveSWPReply> approveSWPTransaction(SWPRequestModel const& request) = 0;
};

}

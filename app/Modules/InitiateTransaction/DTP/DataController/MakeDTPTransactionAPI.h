// MakeDTPTransactionAPI.h - the DTP flow's server calls.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPSchemeValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct DTPRequestModel;

using DTPSchemeValidationReply = Reply<DTPSchemeValidationModel>;
using SaveDTPReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's reference.
using ApproveDTPReply = Reply<std::string>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload; so does a success without data.
class MakeDTPTransactionAPI {
public:
    virtual ~MakeDTPTransactionAPI();

    /// A target scheme's DTP properties.
    virtual rx::Observable<DTPSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType) = 0;
    virtual rx::Observable<SaveDTPReply> saveDTPTransaction(DTPRequestModel const& request) = 0;
    /// The reference is the text under "data" inside the reply's data.
    virtual rx::Observable<ApproveDTPReply> approveDTPTransaction(DTPRequestModel const& request) = 0;
};

}

// MakeSTPTransactionAPI.h - the STP and flex STP flow's server calls.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct STPRequestModel;

using STPSchemeValidationReply = Reply<STPSchemeValidationModel>;
using SaveSTPReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's reference.
using ApproveSTPReply = Reply<std::string>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload; so does a success without data.
class MakeSTPTransactionAPI {
public:
    virtual ~MakeSTPTransactionAPI();

    /// A target scheme's limits: the code is sent, with the source's (which the server refuses
    /// as the target) when there is one; the folio is not.
    virtual rx::Observable<STPSchemeValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber, std::string const& sourceSchemeCode) = 0;
    virtual rx::Observable<SaveSTPReply> saveSTPTransaction(STPRequestModel const& request) = 0;
    /// The reference is the text under "data" inside the reply's data.
    virtual rx::Observable<ApproveSTPReply> approveSTPTransaction(STPRequestModel const& request) = 0;
};

}

// MakeRedeemTransactionAPI.h - the server calls of a redemption.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemValidationModel.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

struct RedeemModel;

using RedeemValidationReply = Reply<RedeemValidationModel>;
using SaveRedeemReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's id, when the reply's data holds it as text under "data".
using ApproveRedeemReply = Reply<std::string>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the
/// server's message and no payload.
class MakeRedeemTransactionAPI {
public:
    virtual ~MakeRedeemTransactionAPI();

    /// The scheme's redemption limits: POST "/schemeValidation/<type>" with {"schemeCode"}.
    virtual rx::Observable<RedeemValidationReply> redeemValidation(std::string const& schemeCode, TransactType transactionType) = 0;
    virtual rx::Observable<SaveRedeemReply> saveRedeem(RedeemModel const& redeemModel) = 0;
    virtual rx::Observable<ApproveRedeemReply> approveRedeem(RedeemModel const& redeemModel) = 0;
};

}

// MakeInstanrRedeemTransactionAPI.h - the server calls of an instant redemption.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/SchemeAndBankListModel.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

struct InstantRedeemModel;

using SaveInstantRedeemReply = Reply<SaveTransactionResponseModel>;
/// The approved transaction's id, when the reply's data holds it as text under "transactionId".
using ApproveInstantRedeemReply = Reply<std::string>;
using SchemeAndBankListReply = Reply<SchemeAndBankListModel>;
using InstantRedeemFolioListReply = Reply<std::vector<FolioModel>>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the
/// server's message and no payload.
class MakeInstanrRedeemTransactionAPI {
public:
    virtual ~MakeInstanrRedeemTransactionAPI();

    /// POST "/transaction/redemption/save", marked as an instant redemption.
    virtual rx::Observable<SaveInstantRedeemReply> saveInstantRedeem(InstantRedeemModel const& redeemModel) = 0;
    /// POST "/transaction/instant/redemption/approve" with the save body.
    virtual rx::Observable<ApproveInstantRedeemReply> approveInstantRedeem(InstantRedeemModel const& redeemModel) = 0;
    /// GET "/scheme/<folio>/instantRedemption", the folio encoded as one path segment.
    virtual rx::Observable<SchemeAndBankListReply> schemeListAndBankListForInstantRedeem(std::string const& folioNumber) = 0;
    /// GET "/folio/active/instantRedemption": the folios open for instant redemption.
    virtual rx::Observable<InstantRedeemFolioListReply> folioList() = 0;
};

}

// MakeSIPTransactionAPI.h - the server calls of the SIP wizard, its pages and its review.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseApproveResponseModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/NonBusinessDaysModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

struct SipRequestModel;

using SipSchemeValidationReply = Reply<SipSchemeValidationModel>;
using SaveSipReply = Reply<SaveTransactionResponseModel>;
using SipApproveReply = Reply<PurchaseApproveResponseModel>;
/// The e-mandate banks from the reply's "bankList", in its order.
using SipBankListReply = Reply<std::vector<BankNameModel>>;
using NonBusinessDaysReply = Reply<NonBusinessDaysModel>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload; so does a success without data.
class MakeSIPTransactionAPI {
public:
    virtual ~MakeSIPTransactionAPI();

    /// The scheme's rules for the transaction type; the parameters are sent as given.
    virtual rx::Observable<SipSchemeValidationReply> schemeValidation(Dict const& parameters, TransactType transactionType) = 0;
    virtual rx::Observable<SaveSipReply> saveSipTransaction(SipRequestModel const& requestModel) = 0;
    virtual rx::Observable<SipApproveReply> approveSipTransaction(SipRequestModel const& requestModel) = 0;
    /// The banks that register an e-mandate for the type.
    virtual rx::Observable<SipBankListReply> bankList(TransactType transactionType) = 0;
    /// The scheme's non-business dates; without a code nothing is sent and the reply fails.
    virtual rx::Observable<NonBusinessDaysReply> nonBusinessDays(std::string const& schemeCode) = 0;
};

}

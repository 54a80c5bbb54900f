// ReinitiateTransaction.h - a saved transaction fetched again and rebuilt as its flow's request.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <string>
#include <variant>

namespace plenwick {

/// The request model of one of the nine flows.
using ReinitiatedModel = std::variant<RedeemModel, PurchaseRequestModel, SipRequestModel, STPRequestModel, SWPRequestModel, SwitchModel,
    FlexIndexRequestModel, DTPRequestModel, InstantRedeemModel>;
using ReinitiateReply = Reply<ReinitiatedModel>;

class ReinitiateTransaction {
public:
    virtual ~ReinitiateTransaction();
    /// One reply, then completion; the type code only chooses the model. An empty id sends nothing.
    virtual rx::Observable<ReinitiateReply> reinitiateData(std::string const& transactionId, std::string const& type) = 0;
};

/// GET "/transaction/saved/<id>/false".
class ReinitiateDataController final : public ReinitiateTransaction, public DataControllerProtocol {
public:
    rx::Observable<ReinitiateReply> reinitiateData(std::string const& transactionId, std::string const& type) override;
    /// The flow's model for the server's type code (exact case); none for another code.
    static std::optional<ReinitiatedModel> modelObject(std::string const& type, Dict const& dictValues);
};

class ReinitiateViewModel {
public:
    /// The reply on the main queue.
    rx::Observable<ReinitiateReply> reinitiateData(std::shared_ptr<ReinitiateTransaction> const& API, std::string const& transactionId,
        std::string const& type) const;
};

}

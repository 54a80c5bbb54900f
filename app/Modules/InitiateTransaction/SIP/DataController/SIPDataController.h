// SIPDataController.h - the SIP endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each call.
class SIPDataController : public MakeSIPTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<SipSchemeValidationReply> schemeValidation(Dict const& parameters, TransactType transactionType) override;
    rx::Observable<SaveSipReply> saveSipTransaction(SipRequestModel const& requestModel) override;
    rx::Observable<SipApproveReply> approveSipTransaction(SipRequestModel const& requestModel) override;
    rx::Observable<SipBankListReply> bankList(TransactType transactionType) override;
    rx::Observable<NonBusinessDaysReply> nonBusinessDays(std::string const& schemeCode) override;
    /// Approves a top-up of a running SIP; the parameters are sent as given.
    rx::Observable<SipApproveReply> exstingTopUpSIPTransaction(Dict const& parameters,
        std::optional<std::string> const& approvalKey = std::nullopt);

    /// The save and approve body: fixed members, then each present field; an absent field is
    /// left out, never sent as null. The top-up and the mandate travel nested.
    static Dict requestDictionary(SipRequestModel const& requestModel);
    /// "/bank/list/<type's piece>".
    std::string completeURLforBankList(EndPointUrl endPoint, TransactType transactionType) const;
};

}

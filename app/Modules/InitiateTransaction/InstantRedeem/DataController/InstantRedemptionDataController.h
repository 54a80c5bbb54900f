// InstantRedemptionDataController.h - the instant-redemption endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/MakeInstanrRedeemTransactionAPI.h"
#include "platform/json/DictFwd.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class InstantRedemptionDataController : public MakeInstanrRedeemTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<SaveInstantRedeemReply> saveInstantRedeem(InstantRedeemModel const& redeemModel) override;
    rx::Observable<ApproveInstantRedeemReply> approveInstantRedeem(InstantRedeemModel const& redeemModel) override;
    rx::Observable<SchemeAndBankListReply> schemeListAndBankListForInstantRedeem(std::string const& folioNumber) override;
    rx::Observable<InstantRedeemFolioListReply> folioList() override;

    /// The save and approve body: "formType" "REDEMPTION", "isInstantRedemption" true, then
    /// each present field; "units" 0 whenever there is an amount part; no account number.
    static Dict getParameters(InstantRedeemModel const& model);
};

}

// RedemptionDataController.h - the redemption endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "platform/json/DictFwd.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class RedemptionDataController : public MakeRedeemTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<RedeemValidationReply> redeemValidation(std::string const& schemeCode, TransactType transactionType) override;
    rx::Observable<SaveRedeemReply> saveRedeem(RedeemModel const& redeemModel) override;
    rx::Observable<ApproveRedeemReply> approveRedeem(RedeemModel const& redeemModel) override;

    /// The save and approve body: "formType" "REDEMPTION", then each present field; the chosen
    /// number (amount or units) as sent, the other as 0; an absent field is left out.
    static Dict getParameters(RedeemModel const& model);
};

}

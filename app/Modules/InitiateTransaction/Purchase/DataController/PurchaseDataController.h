// PurchaseDataController.h - the purchase endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class PurchaseDataController : public MakePurchaseTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<PurchaseSchemeValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber) override;
    rx::Observable<SavePurchaseReply> savePurchaseTransaction(PurchaseRequestModel const& request) override;
    rx::Observable<PurchaseApproveReply> approvePurchaseTransaction(PurchaseRequestModel const& request) override;
    rx::Observable<PaymentBankListReply> bankList(std::string const& cardType) override;
    rx::Observable<PaymentBankListReply> bankListForNetBanking(Dict const& parameters) override;
    rx::Observable<PaymentBankListReply> bankListForOTM(std::string const& folioNumber, TransactType transactionType) override;
    rx::Observable<VerifyVirtualAddressReply> checkVirtualAddress(std::string const& virtualAddress) override;
    rx::Observable<AccountNumberListReply> bankAccountNumber(Dict const& parameters) override;

    /// The save and approve body: fixed members, then each present field of the request; an
    /// absent field is left out, never sent as null.
    static Dict requestDictionary(PurchaseRequestModel const& requestModel);
    /// The debit-card bank list's URL: "/bank/list/<card type>/debit", the card type encoded.
    std::string completeURLforBankList(EndPointUrl endPoint, std::string const& cardType) const;
};

}

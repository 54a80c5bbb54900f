// MakePurchaseTransactionAPI.h - every server call of the purchase flow (and the mandate list
// of SIP).
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/AccountNumberModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseApproveResponseModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/VerifyVirtualAddressResponceModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

struct PurchaseRequestModel;

using PurchaseSchemeValidationReply = Reply<PurchaseSchemeValidationModel>;
using SavePurchaseReply = Reply<SaveTransactionResponseModel>;
using PurchaseApproveReply = Reply<PurchaseApproveResponseModel>;
/// Banks or mandates from the reply's "bankList", in its order.
using PaymentBankListReply = Reply<std::vector<BankNameModel>>;
using AccountNumberListReply = Reply<std::vector<AccountNumberModel>>;
using VerifyVirtualAddressReply = Reply<VerifyVirtualAddressResponceModel>;

/// Every operation returns a cold stream that sends its request when subscribed and delivers
/// one reply, then completes; it never errors. A failure carries the pipeline's or the server's
/// message and no payload; so does a success without data. A list whose key is missing, or
/// that holds an element of the wrong type, gives no payload; an empty list is an empty list.
class MakePurchaseTransactionAPI {
public:
    virtual ~MakePurchaseTransactionAPI();

    /// The purchase rules of a scheme for a folio.
    virtual rx::Observable<PurchaseSchemeValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber) = 0;
    virtual rx::Observable<SavePurchaseReply> savePurchaseTransaction(PurchaseRequestModel const& request) = 0;
    virtual rx::Observable<PurchaseApproveReply> approvePurchaseTransaction(PurchaseRequestModel const& request) = 0;
    /// The debit-card banks of a card scheme ("visa", "maestro").
    virtual rx::Observable<PaymentBankListReply> bankList(std::string const& cardType) = 0;
    /// The net-banking banks; the body is sent as given.
    virtual rx::Observable<PaymentBankListReply> bankListForNetBanking(Dict const& parameters) = 0;
    /// The folio's one-time mandates.
    virtual rx::Observable<PaymentBankListReply> bankListForOTM(std::string const& folioNumber, TransactType transactionType) = 0;
    virtual rx::Observable<VerifyVirtualAddressReply> checkVirtualAddress(std::string const& virtualAddress) = 0;
    /// The investor's accounts at a TPV bank; the body is sent as given.
    virtual rx::Observable<AccountNumberListReply> bankAccountNumber(Dict const& parameters) = 0;
};

}

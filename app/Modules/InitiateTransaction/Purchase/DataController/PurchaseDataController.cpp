/*
 * Turns the purchase flow's calls into requests on the shared pipeline, and names for each the
 * reader that makes a model or a list of the reply's data. Saving and approving build their body
 * with the same `requestDictionary`, but each is sent under its own key from the request. The
 * three bank lists share one reader, while account numbers have their own here because they arrive
 * as bare strings.
 */
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

// Derived destructors call this one, so it needs a body although the operations beside it are
// pure.
MakePurchaseTransactionAPI::~MakePurchaseTransactionAPI() = default;

namespace {

// Each item is a bare string, so it is wrapped in a one-key dictionary to go through the model's
// own reader. One item of another type refuses the whole list: ["12", 7] gives nullopt, while []
// gives an empty vector.
std::optional<std::vector<AccountNumberModel>> readAccountNumbers(Dict const& data)
{
    auto const* items = data.is_object() ? dict::member(data, "accountNumbers") : nullptr;
    if (!items || !items->is_array())
        return std::nullopt;
    std::vector<AccountNumberModel> accounts;
    accounts.reserve(items->size());
    for (auto const& item : *items) {
        if (!item.is_string())
            return std::nullopt;
        accounts.push_back(AccountNumberModel::fromDict(Dict { { "accountNumber", item } }));
    }
    return accounts;
}

// Not every field is sent: `accNo`, `cardType`, `accountType` and `netBankingUrl` stay out of the
// body, so a screen that fills one of them changes nothing on the server through this path.
Dict paymentInfoDictionary(PaymentInfoModel const& payment)
{
    auto info = Dict::object();
    putIfPresent(info, "paymentMode", payment.paymentMode);
    putIfPresent(info, "bankCode", payment.bankCode);
    putIfPresent(info, "amount", payment.amount);
    putIfPresent(info, "tpvEnableFlag", payment.tpvEnableFlag);
    putIfPresent(info, "accountNumber", payment.accountNumber);
    putIfPresent(info, "payoutId", payment.payoutId);
    putIfPresent(info, "webMode", payment.webMode);
    putIfPresent(info, "accountHolderName", payment.accountHolderName);
    putIfPresent(info, "utr", payment.utr);
    putIfPresent(info, "bankBranch", payment.bankBranch);
    putIfPresent(info, "schemeAccountNumber", payment.schemeAccountNumber);
    putIfPresent(info, "bankName", payment.bankName);
    putIfPresent(info, "bankAcNo", payment.bankAcNo);
    putIfPresent(info, "ifscCode", payment.ifscCode);
    return info;
}

}

Dict PurchaseDataController::requestDictionary(PurchaseRequestModel const& requestModel)
{
    Dict body { { "formType", "PURCHASE" }, { "primaryFlag", true }, { "retirementAgeProofURL", "" } };
    putIfPresent(body, "id", requestModel.transactionId);
    putIfPresent(body, "folioNumber", requestModel.folioId);
    putIfPresent(body, "accountNumber", requestModel.accountNumber);
    // `update` replaces a key that is already in the body, so the order of these merges decides
    // which part wins when two of them share a key.
    if (requestModel.distributorModel)
        body.update(toDict(*requestModel.distributorModel));
    if (auto const& scheme = requestModel.purchaseSchemeModel) {
        body.update(toDict(*scheme, { "schemeCode", "schemeName" }));
        // The body can carry two amounts: this one from the scheme at the top level, and the
        // payment's own inside "paymentInfo".
        putIfPresent(body, "amount", scheme->amount);
    }
    if (auto const& payment = requestModel.paymentInfoModel) {
        body["paymentInfo"] = paymentInfoDictionary(*payment);
        // The flag goes out twice, inside "paymentInfo" and here at the top level, both times from
        // the same field.
        putIfPresent(body, "tpvEnableFlag", payment->tpvEnableFlag);
    }
    return body;
}

std::string PurchaseDataController::completeURLforBankList(EndPointUrl endPoint, std::string const& cardType) const
{
    // These are the path segments `bankList` sends, so a change to one must be made in the other
    // too.
    return baseDataController().url(endPoint, { cardType, "debit" });
}

rx::Observable<PurchaseSchemeValidationReply> PurchaseDataController::schemeValidation(std::string const& schemeCode,
    TransactType transactionType, std::string const& folioNumber)
{
    // The folio's key is "folioNo" here and in `bankListForOTM`, but "folioNumber" in the save and
    // approve body.
    auto request = jsonPost(EndPointUrl::switchSchemeValidation, Dict { { "schemeCode", schemeCode }, { "folioNo", folioNumber } });
    // The transaction type travels in the path here, whereas `bankListForOTM` puts it in the body.
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController().request<PurchaseSchemeValidationModel>(request, readModel<PurchaseSchemeValidationModel>);
}

rx::Observable<SavePurchaseReply> PurchaseDataController::savePurchaseTransaction(PurchaseRequestModel const& request)
{
    // `requestDictionary` writes neither `saveKey` nor `approvalKey` into the body, so the key has
    // to be handed over beside it.
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::savePurchaseTransaction, requestDictionary(request), request.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<PurchaseApproveReply> PurchaseDataController::approvePurchaseTransaction(PurchaseRequestModel const& request)
{
    return baseDataController().request<PurchaseApproveResponseModel>(
        approvalPost(EndPointUrl::approvePurchaseTransaction, requestDictionary(request), request.approvalKey),
        readModel<PurchaseApproveResponseModel>);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankList(std::string const& cardType)
{
    // A GET without parameters: the card type is part of the path, so "visa" gives the segments
    // "visa" and "debit".
    APIRequest request { .endPoint = EndPointUrl::bankListForPayment, .method = RequestMethod::get, .parameters = std::nullopt,
        .encoding = RequestEncoding::URLEncoding, .extraHeaders = {}, .pathSegments = { cardType, "debit" } };
    return baseDataController().request<std::vector<BankNameModel>>(request, readBankList);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankListForNetBanking(Dict const& parameters)
{
    // The same endpoint as `bankList`, told apart by being a POST with a JSON body.
    return baseDataController().request<std::vector<BankNameModel>>(jsonPost(EndPointUrl::bankListForPayment, parameters), readBankList);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankListForOTM(std::string const& folioNumber,
    TransactType transactionType)
{
    Dict body { { "transactionType", std::string(value(transactionType)) }, { "folioNo", folioNumber } };
    return baseDataController().request<std::vector<BankNameModel>>(jsonPost(EndPointUrl::otmBankList, std::move(body)), readBankList);
}

rx::Observable<VerifyVirtualAddressReply> PurchaseDataController::checkVirtualAddress(std::string const& virtualAddress)
{
    return baseDataController().request<VerifyVirtualAddressResponceModel>(
        jsonPost(EndPointUrl::checkVirtualAddress, Dict { { "virtualAddress", virtualAddress } }),
        readModel<VerifyVirtualAddressResponceModel>);
}

rx::Observable<AccountNumberListReply> PurchaseDataController::bankAccountNumber(Dict const& parameters)
{
    return baseDataController().request<std::vector<AccountNumberModel>>(jsonPost(EndPointUrl::bankAccountNo, parameters),
        readAccountNumbers);
}

}

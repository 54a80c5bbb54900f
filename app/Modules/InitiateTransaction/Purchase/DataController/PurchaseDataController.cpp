#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/ListReader.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/json/Dict.h"

namespace plenwick {

MakePurchaseTransactionAPI::~MakePurchaseTransactionAPI() = default;

namespace {

APIRequest post(EndPointUrl endPoint, Dict body)
{
    return { .endPoint = endPoint, .method = RequestMethod::post, .parameters = std::move(body),
        .encoding = RequestEncoding::JSONEncoding, .extraHeaders = {}, .pathSegments = {} };
}

/// Every element must be an object, or there is no list at all.
std::optional<std::vector<BankNameModel>> readBankList(Dict const& data)
{
    return readListUnder<BankNameModel>(data, "bankList");
}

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

void put(Dict& body, char const* key, std::optional<std::string> const& value)
{
    if (value)
        body[key] = *value;
}

void put(Dict& body, char const* key, std::optional<double> const& value)
{
    if (value)
        body[key] = *value;
}

Dict paymentInfoDictionary(PaymentInfoModel const& payment)
{
    auto info = Dict::object();
    put(info, "paymentMode", payment.paymentMode);
    put(info, "bankCode", payment.bankCode);
    put(info, "amount", payment.amount);
    put(info, "tpvEnableFlag", payment.tpvEnableFlag);
    put(info, "accountNumber", payment.accountNumber);
    put(info, "payoutId", payment.payoutId);
    put(info, "webMode", payment.webMode);
    put(info, "accountHolderName", payment.accountHolderName);
    put(info, "utr", payment.utr);
    put(info, "bankBranch", payment.bankBranch);
    put(info, "schemeAccountNumber", payment.schemeAccountNumber);
    put(info, "bankName", payment.bankName);
    put(info, "bankAcNo", payment.bankAcNo);
    put(info, "ifscCode", payment.ifscCode);
    return info;
}

}

Dict PurchaseDataController::requestDictionary(PurchaseRequestModel const& requestModel)
{
    Dict body { { "formType", "PURCHASE" }, { "primaryFlag", true }, { "retirementAgeProofURL", "" } };
    put(body, "id", requestModel.transactionId);
    put(body, "folioNumber", requestModel.folioId);
    put(body, "accountNumber", requestModel.accountNumber);
    if (auto const& distributor = requestModel.distributorModel) {
        put(body, "euinName", distributor->euinName);
        put(body, "euinCode", distributor->euinCode);
        put(body, "brokerCode", distributor->arnNumber);
        put(body, "euinOpted", distributor->euinOpted);
        put(body, "subBrokerArn", distributor->subBrokerARN);
        put(body, "subBrokerCode", distributor->subBrokerCode);
    }
    if (auto const& scheme = requestModel.purchaseSchemeModel) {
        put(body, "schemeCode", scheme->schemeCode);
        put(body, "schemeName", scheme->schemeName);
        put(body, "dividendOption", scheme->dividendOption);
        put(body, "amount", scheme->amount);
        put(body, "investmentOption", scheme->investmentOption);
    }
    if (auto const& payment = requestModel.paymentInfoModel) {
        body["paymentInfo"] = paymentInfoDictionary(*payment);
        put(body, "tpvEnableFlag", payment->tpvEnableFlag);
    }
    return body;
}

std::string PurchaseDataController::completeURLforBankList(EndPointUrl endPoint, std::string const& cardType) const
{
    return baseDataController.url(endPoint, { cardType, "debit" });
}

rx::Observable<PurchaseSchemeValidationReply> PurchaseDataController::schemeValidation(std::string const& schemeCode,
    TransactType transactionType, std::string const& folioNumber)
{
    auto request = post(EndPointUrl::switchSchemeValidation, Dict { { "schemeCode", schemeCode }, { "folioNo", folioNumber } });
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController.request<PurchaseSchemeValidationModel>(request, readModel<PurchaseSchemeValidationModel>);
}

rx::Observable<SavePurchaseReply> PurchaseDataController::savePurchaseTransaction(PurchaseRequestModel const& request)
{
    return baseDataController.request<SaveTransactionResponseModel>(
        post(EndPointUrl::savePurchaseTransaction, requestDictionary(request)), readModel<SaveTransactionResponseModel>);
}

rx::Observable<PurchaseApproveReply> PurchaseDataController::approvePurchaseTransaction(PurchaseRequestModel const& request)
{
    return baseDataController.request<PurchaseApproveResponseModel>(
        post(EndPointUrl::approvePurchaseTransaction, requestDictionary(request)), readModel<PurchaseApproveResponseModel>);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankList(std::string const& cardType)
{
    APIRequest request { .endPoint = EndPointUrl::bankListForPayment, .method = RequestMethod::get, .parameters = std::nullopt,
        .encoding = RequestEncoding::URLEncoding, .extraHeaders = {}, .pathSegments = { cardType, "debit" } };
    return baseDataController.request<std::vector<BankNameModel>>(request, readBankList);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankListForNetBanking(Dict const& parameters)
{
    return baseDataController.request<std::vector<BankNameModel>>(post(EndPointUrl::bankListForPayment, parameters), readBankList);
}

rx::Observable<PaymentBankListReply> PurchaseDataController::bankListForOTM(std::string const& folioNumber,
    TransactType transactionType)
{
    Dict body { { "transactionType", std::string(value(transactionType)) }, { "folioNo", folioNumber } };
    return baseDataController.request<std::vector<BankNameModel>>(post(EndPointUrl::otmBankList, std::move(body)), readBankList);
}

rx::Observable<VerifyVirtualAddressReply> PurchaseDataController::checkVirtualAddress(std::string const& virtualAddress)
{
    return baseDataController.request<VerifyVirtualAddressResponceModel>(
        post(EndPointUrl::checkVirtualAddress, Dict { { "virtualAddress", virtualAddress } }),
        readModel<VerifyVirtualAddressResponceModel>);
}

rx::Observable<AccountNumberListReply> PurchaseDataController::bankAccountNumber(Dict const& parameters)
{
    return baseDataController.request<std::vector<AccountNumberModel>>(post(EndPointUrl::bankAccountNo, parameters),
        readAccountNumbers);
}

}

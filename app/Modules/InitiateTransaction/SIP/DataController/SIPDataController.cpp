/*
 * Turns the SIP calls of the screens into requests on the shared pipeline: each operation chooses
 * an endpoint, places its arguments in the body, the query or the path, and hands over the reader
 * that makes the payload. Save and approval both build their body with requestDictionary, so they
 * describe a registration by the same members and differ in endpoint and key. The top-up of a
 * running SIP bypasses that builder and posts the caller's dictionary. Only the non-business dates
 * can be answered without a request, and their model is made in a step after the pipeline's reply.
 */
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

MakeSIPTransactionAPI::~MakeSIPTransactionAPI() = default;

namespace {

Dict mandateDictionary(PaymentInfoModel const& payment)
{
    // Starts as an object, not null, so a payment part with no field set is sent as {} under
    // "bankDetailsForECS".
    auto details = Dict::object();
    putIfPresent(details, "accNumber", payment.accountNumber);
    putIfPresent(details, "bankName", payment.bankName);
    putIfPresent(details, "payoutId", payment.payoutId);
    putIfPresent(details, "paymentOption", payment.paymentMode);
    putIfPresent(details, "netBankingUrl", payment.netBankingUrl);
    return details;
}

}

// Neither saveKey nor approvalKey is copied into the body; the callers pass them beside it.
Dict SIPDataController::requestDictionary(SipRequestModel const& requestModel)
{
    Dict body { { "formType", "SIP" }, { "primaryFlag", true }, { "isTillPerpetuityvm", true } };
    putIfPresent(body, "id", requestModel.transactionId);
    putIfPresent(body, "folioNumber", requestModel.folioId);
    // From here on, update writes over an equal key already in the body, so the order of the parts
    // decides which value is sent: distributor, scheme, then instalments.
    if (requestModel.distributorModel)
        body.update(toDict(*requestModel.distributorModel));
    if (auto const& scheme = requestModel.schemeModel) {
        body.update(toDict(*scheme, { "schemeCode" }));
        putIfPresent(body, "schemeType", scheme->schemeType);
    }
    if (requestModel.transferOptionModel)
        body.update(toDict(*requestModel.transferOptionModel));
    if (requestModel.paymentInfoModel)
        body["bankDetailsForECS"] = mandateDictionary(*requestModel.paymentInfoModel);
    return body;
}

// Builds the address without sending anything; bankList hands the same type piece to the pipeline
// as a path segment instead.
std::string SIPDataController::completeURLforBankList(EndPointUrl endPoint, TransactType transactionType) const
{
    return baseDataController().url(endPoint, { std::string(value(transactionType)) });
}

rx::Observable<SipSchemeValidationReply> SIPDataController::schemeValidation(Dict const& parameters, TransactType transactionType)
{
    // The type goes into the path, so the posted body holds the caller's parameters alone.
    auto request = jsonPost(EndPointUrl::switchSchemeValidation, parameters);
    request.pathSegments = { std::string(value(transactionType)) };
    return baseDataController().request<SipSchemeValidationModel>(request, readModel<SipSchemeValidationModel>);
}

rx::Observable<SaveSipReply> SIPDataController::saveSipTransaction(SipRequestModel const& requestModel)
{
    return baseDataController().request<SaveTransactionResponseModel>(
        savePost(EndPointUrl::saveSIPTransaction, requestDictionary(requestModel), requestModel.saveKey), readModel<SaveTransactionResponseModel>);
}

rx::Observable<SipApproveReply> SIPDataController::approveSipTransaction(SipRequestModel const& requestModel)
{
    return baseDataController().request<PurchaseApproveResponseModel>(
        approvalPost(EndPointUrl::approveSIPTransaction, requestDictionary(requestModel), requestModel.approvalKey),
        readModel<PurchaseApproveResponseModel>);
}

rx::Observable<SipBankListReply> SIPDataController::bankList(TransactType transactionType)
{
    APIRequest request { .endPoint = EndPointUrl::bankListForPayment, .method = RequestMethod::get, .parameters = std::nullopt,
        .encoding = RequestEncoding::URLEncoding, .extraHeaders = {}, .pathSegments = { std::string(value(transactionType)) } };
    return baseDataController().request<std::vector<BankNameModel>>(request, readBankList);
}

rx::Observable<NonBusinessDaysReply> SIPDataController::nonBusinessDays(std::string const& schemeCode)
{
    // Checked when the method is called, not when the stream is subscribed.
    if (schemeCode.empty())
        return rx::just(NonBusinessDaysReply { false, store::localizedString(genericFailureMessage), std::nullopt });
    // The code travels as the query value; the dates are read on the main thread, where the
    // device's time zone is.
    APIRequest request { .endPoint = EndPointUrl::nonBusinessDays, .method = RequestMethod::get,
        .parameters = Dict { { "schemeCode", schemeCode } }, .encoding = RequestEncoding::URLEncoding, .extraHeaders = {},
        .pathSegments = {} };
    // Data that is a list or a text gives no payload, so fromDict below works on an object.
    auto object = [](Dict const& data) { return data.is_object() ? std::optional<Dict>(data) : std::nullopt; };
    return baseDataController().request<Dict>(request, object).map([](Reply<Dict> const& reply) {
        // Success and message pass through unchanged. The payload is converted only when there is
        // one, because fromDict makes a model even from an empty dictionary and would turn missing
        // data into "no such dates".
        NonBusinessDaysReply mapped { reply.success, reply.message, std::nullopt };
        if (reply.payload)
            mapped.payload = NonBusinessDaysModel::fromDict(*reply.payload);
        return mapped;
    });
}

rx::Observable<SipApproveReply> SIPDataController::exstingTopUpSIPTransaction(Dict const& parameters,
    std::optional<std::string> const& approvalKey)
{
    // Without a key from the caller, approvalKey is nullopt and is handed on as such.
    return baseDataController().request<PurchaseApproveResponseModel>(
        approvalPost(EndPointUrl::exstingTopUpSIPTransaction, parameters, approvalKey), readModel<PurchaseApproveResponseModel>);
}

}

/*
 * Pays a purchase from a mandate. The list of mandates is fetched first; the picked one puts its
 * payout id into the request and its bank name and cover into two variables, which together decide
 * whether Proceed is allowed. A Proceed tap then sends the request as it stands at that moment.
 * Binding comes before a pick, since the bank name has nowhere to go until then.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/OTMPaymentViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

namespace plenwick {

OTMPaymentViewModel::OTMPaymentViewModel(PurchaseRequestModel const& modelObj)
    : requestModel(openedForPayment(modelObj, "OTM"))
{
}

bool mandateCovers(std::optional<std::string> const& maxAmount, std::optional<double> amount)
{
    if (!maxAmount || !amount)
        return false;
    // With an amount of 5000, a maximum of "5000" passes and "4999.5" does not.
    return readDecimal(*maxAmount).value_or(0) >= *amount;
}

void OTMPaymentViewModel::bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> API)
{
    bankName = input.bankName;
    allFieldValid = rx::combineLatest(input.bankName.asObservable(), maxAmountValidation.asObservable(),
        [](std::string const& name, bool covers) { return !name.empty() && covers; })
        .distinctUntilChanged()
        .shareReplay(1);

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    // The stream is stored in this object, so a strong pointer in its lambdas would keep the
    // object alive for good. Without a shared owner this pointer is empty and a tap yields
    // nothing.
    std::weak_ptr<OTMPaymentViewModel> weak = weak_from_this();
    proceedObserverable = input.proceedTap
        .flatMapLatest([weak, API, inFlight](rx::Unit) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            return API->approvePurchaseTransaction(self->requestModel)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(inFlight)
                .map([weak](PurchaseApproveReply const& reply) {
                    // The id is kept before the outcome goes out, so a screen reacting to the
                    // outcome finds it in the request. If the object has gone by now, only the
                    // outcome is passed on.
                    if (auto self = weak.lock(); self && reply.success)
                        keepApprovedId(self->requestModel, reply.payload ? &*reply.payload : nullptr);
                    return PaymentOutcome { reply.success, reply.message, {} };
                });
        })
        .shareReplay(1);
}

rx::Observable<MandateListReply> OTMPaymentViewModel::bankList(std::shared_ptr<MakePurchaseTransactionAPI> API) const
{
    if (!transactionType)
        return rx::just(MandateListReply { false, "", std::nullopt });
    return API->bankListForOTM(requestModel.folioId.value_or(""), *transactionType)
        .observeOn(rx::MainScheduler::instance)
        .map([](PaymentBankListReply const& reply) {
            MandateListReply mapped { reply.success, reply.message, std::nullopt };
            if (reply.success && reply.payload) {
                // Made before the loop so that a folio without mandates gives a present but empty
                // list, distinct from a reply without a list.
                mapped.payload.emplace();
                for (auto const& bank : *reply.payload)
                    mapped.payload->push_back(BankNameViewModel { bank });
            }
            return mapped;
        })
        .shareReplay(1);
}

void OTMPaymentViewModel::updateBankInfo(BankNameViewModel const& bankNameViewModel)
{
    auto const& mandate = bankNameViewModel.bankNameModel;
    if (requestModel.paymentInfoModel)
        requestModel.paymentInfoModel->payoutId = mandate.payoutId;
    // The cover first, so that a new bank name never enables Proceed on the old mandate's cover.
    auto amount = requestModel.purchaseSchemeModel ? requestModel.purchaseSchemeModel->amount : std::optional<double>();
    maxAmountValidation.setValue(mandateCovers(mandate.maxAmount, amount));
    // A mandate without a bank name writes empty text, which keeps Proceed disabled even when the
    // cover is enough.
    if (bankName)
        bankName->setValue(mandate.bankName.value_or(""));
}

std::string OTMPaymentViewModel::amount() const
{
    return paymentAmountText(requestModel);
}

}

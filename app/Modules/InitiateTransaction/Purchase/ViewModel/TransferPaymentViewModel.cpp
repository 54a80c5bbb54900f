#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

namespace plenwick {

TransferPaymentViewModel::TransferPaymentViewModel(PurchaseRequestModel const& modelObj, std::string const& paymentMode)
    : requestModel(openedForPayment(modelObj, paymentMode))
{
}

rx::Observable<ValidationResult> TransferPaymentViewModel::validated(rx::Observable<std::string> const& text,
    ValidationService const& rules, Check check)
{
    auto const* service = &rules;
    return text.map([service, check](std::string const& value) { return (service->*check)(value); }).shareReplay(1);
}

rx::Observable<ValidationResult> TransferPaymentViewModel::confirmed(rx::Observable<std::string> const& number,
    rx::Observable<std::string> const& confirmation, ValidationService const& rules, ConfirmCheck lengthStep,
    ConfirmCheck confirmStep)
{
    auto const* service = &rules;
    return rx::combineLatest(number, confirmation,
        [service, lengthStep, confirmStep](std::string const& value, std::string const& repeated) {
            return confirmationResult((service->*lengthStep)(value, repeated), (service->*confirmStep)(value, repeated));
        }).shareReplay(1);
}

void TransferPaymentViewModel::bindApproval(std::vector<rx::Observable<ValidationResult>> const& results,
    rx::Observable<rx::Unit> const& proceedTap, std::vector<rx::Observable<std::string>> const& typed, FillPayment fill,
    Dependency const& dependency)
{
    proceedEnabled = rx::combineLatest(results, [](std::vector<ValidationResult> const& all) {
        for (auto const& result : all) {
            if (!result.isValid())
                return false;
        }
        return true;
    }).distinctUntilChanged().shareReplay(1);

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    std::weak_ptr<TransferPaymentViewModel> weak = weak_from_this();
    auto api = dependency.API;
    apiSucceeded = proceedTap.withLatestFrom(rx::combineLatest(typed))
        .flatMapLatest([weak, api, inFlight, fill = std::move(fill)](std::vector<std::string> const& texts) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            if (auto& payment = self->requestModel.paymentInfoModel)
                fill(*payment, texts);
            return api->approvePurchaseTransaction(self->requestModel)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(inFlight)
                .map([weak](PurchaseApproveReply const& reply) {
                    auto const* model = reply.payload ? &*reply.payload : nullptr;
                    if (auto self = weak.lock(); self && reply.success)
                        keepApprovedId(self->requestModel, model);
                    return PaymentOutcome { reply.success, reply.message,
                        model ? model->transactionId.value_or("") : std::string() };
                });
        })
        .shareReplay(1);
}

}

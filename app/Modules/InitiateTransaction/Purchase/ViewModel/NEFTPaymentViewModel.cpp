#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

#include <vector>

namespace plenwick {

NEFTPaymentViewModel::NEFTPaymentViewModel(PurchaseRequestModel const& modelObj)
    : requestModel(openedForPayment(modelObj, "RTGS"))
{
}

void NEFTPaymentViewModel::bind(Input const& input, Dependency const& dependency)
{
    auto const* rules = &dependency.validationService;
    auto rule = [rules](rx::Observable<std::string> const& text, ValidationResult (ValidationService::*check)(std::string const&) const) {
        return text.map([rules, check](std::string const& value) { return (rules->*check)(value); }).shareReplay(1);
    };
    validatedBankName = rule(input.bankName, &ValidationService::validateTextLength);
    validatedBranchName = rule(input.branchName, &ValidationService::validateTextLength);
    validatedAccountNo = rule(input.accountNumber, &ValidationService::validateBankAccountNo);
    validatedIFSCCode = rule(input.ifscCode, &ValidationService::validateIFSCCode);
    validatedUTRNo = rule(input.utrNo, &ValidationService::validateBankReferenceNo);
    validatedVerifyAccountNo = rx::combineLatest(input.accountNumber, input.verifyAccNo,
        [rules](std::string const& number, std::string const& confirmation) {
            return confirmationResult(rules->validateAccountNumberLength(number, confirmation),
                rules->validateVerifyAccountNumber(number, confirmation));
        }).shareReplay(1);
    validatedVerifyUTRNo = rx::combineLatest(input.utrNo, input.verifyUTRNo,
        [rules](std::string const& number, std::string const& confirmation) {
            return confirmationResult(rules->validateBankReferenceNoLength(number, confirmation),
                rules->validateConfirmBankReferenceNo(number, confirmation));
        }).shareReplay(1);

    std::vector<rx::Observable<ValidationResult>> results { *validatedBankName, *validatedBranchName, *validatedAccountNo,
        *validatedVerifyAccountNo, *validatedIFSCCode, *validatedUTRNo, *validatedVerifyUTRNo };
    proceedEnabled = rx::combineLatest(results, [](std::vector<ValidationResult> const& all) {
        for (auto const& result : all) {
            if (!result.isValid())
                return false;
        }
        return true;
    }).distinctUntilChanged().shareReplay(1);

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    auto typed = rx::combineLatest(std::vector<rx::Observable<std::string>> { input.bankName, input.branchName,
        input.accountNumber, input.ifscCode, input.utrNo });
    std::weak_ptr<NEFTPaymentViewModel> weak = weak_from_this();
    auto api = dependency.API;
    apiSucceeded = input.proceedTap.withLatestFrom(typed)
        .flatMapLatest([weak, api, inFlight](std::vector<std::string> const& texts) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            if (auto& payment = self->requestModel.paymentInfoModel) {
                payment->bankName = texts[0];
                payment->bankBranch = texts[1];
                payment->bankAcNo = texts[2];
                payment->utr = texts[4];
                payment->ifscCode = texts[3];
            }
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

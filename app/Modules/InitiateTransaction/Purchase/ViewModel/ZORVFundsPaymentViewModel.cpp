#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

#include <vector>

namespace plenwick {

ZORVFundsPaymentViewModel::ZORVFundsPaymentViewModel(PurchaseRequestModel const& modelObj)
    : requestModel(openedForPayment(modelObj, "ZORV"))
{
}

void ZORVFundsPaymentViewModel::bind(Input const& input, Dependency const& dependency)
{
    auto const* rules = &dependency.validationService;
    auto rule = [rules](rx::Observable<std::string> const& text, ValidationResult (ValidationService::*check)(std::string const&) const) {
        return text.map([rules, check](std::string const& value) { return (rules->*check)(value); }).shareReplay(1);
    };
    validatedSchemeAccNo = rule(input.schemeAccNoField, &ValidationService::validateBankAccountNo);
    validatedInvestorAccNo = rule(input.investorAccNoField, &ValidationService::validateBankAccountNo);
    validatedBankReferenceNo = rule(input.bankReferenceNoField, &ValidationService::validateBankReferenceNo);
    validatedAccHolderName = rule(input.accHolderNameField, &ValidationService::validateTextLength);
    validatedBankBranchName = rule(input.bankBranchNameField, &ValidationService::validateTextLength);
    validatedCnfInvestorAccNo = rx::combineLatest(input.investorAccNoField, input.cnfInvestorAccNoField,
        [rules](std::string const& number, std::string const& confirmation) {
            return confirmationResult(rules->validateAccountNumberLength(number, confirmation),
                rules->validateVerifyAccountNumber(number, confirmation));
        }).shareReplay(1);
    validatedCnfBankReferenceNo = rx::combineLatest(input.bankReferenceNoField, input.cnfBankReferenceNoField,
        [rules](std::string const& number, std::string const& confirmation) {
            return confirmationResult(rules->validateBankReferenceNoLength(number, confirmation),
                rules->validateConfirmBankReferenceNo(number, confirmation));
        }).shareReplay(1);

    std::vector<rx::Observable<ValidationResult>> results { *validatedSchemeAccNo, *validatedInvestorAccNo,
        *validatedCnfBankReferenceNo, *validatedBankReferenceNo, *validatedAccHolderName, *validatedCnfInvestorAccNo,
        *validatedBankBranchName };
    proceedEnabled = rx::combineLatest(results, [](std::vector<ValidationResult> const& all) {
        for (auto const& result : all) {
            if (!result.isValid())
                return false;
        }
        return true;
    }).distinctUntilChanged().shareReplay(1);

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    auto typed = rx::combineLatest(std::vector<rx::Observable<std::string>> { input.schemeAccNoField,
        input.investorAccNoField, input.accHolderNameField, input.bankReferenceNoField, input.bankBranchNameField });
    std::weak_ptr<ZORVFundsPaymentViewModel> weak = weak_from_this();
    auto api = dependency.API;
    apiSucceeded = input.proceedTap.withLatestFrom(typed)
        .flatMapLatest([weak, api, inFlight](std::vector<std::string> const& texts) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            if (auto& payment = self->requestModel.paymentInfoModel) {
                payment->schemeAccountNumber = texts[0];
                payment->accountNumber = texts[1];
                payment->accountHolderName = texts[2];
                payment->utr = texts[3];
                payment->bankBranch = texts[4];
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

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"

#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

ZORVFundsPaymentViewModel::ZORVFundsPaymentViewModel(PurchaseRequestModel const& modelObj)
    : TransferPaymentViewModel(modelObj, "ZORV")
{
}

void ZORVFundsPaymentViewModel::bind(Input const& input, Dependency const& dependency)
{
    auto const& rules = dependency.validationService;
    validatedSchemeAccNo = validated(input.schemeAccNoField, rules, &ValidationService::validateBankAccountNo);
    validatedInvestorAccNo = validated(input.investorAccNoField, rules, &ValidationService::validateBankAccountNo);
    validatedBankReferenceNo = validated(input.bankReferenceNoField, rules, &ValidationService::validateBankReferenceNo);
    validatedAccHolderName = validated(input.accHolderNameField, rules, &ValidationService::validateTextLength);
    validatedBankBranchName = validated(input.bankBranchNameField, rules, &ValidationService::validateTextLength);
    validatedCnfInvestorAccNo = confirmed(input.investorAccNoField, input.cnfInvestorAccNoField, rules,
        &ValidationService::validateAccountNumberLength, &ValidationService::validateVerifyAccountNumber);
    validatedCnfBankReferenceNo = confirmed(input.bankReferenceNoField, input.cnfBankReferenceNoField, rules,
        &ValidationService::validateBankReferenceNoLength, &ValidationService::validateConfirmBankReferenceNo);

    bindApproval({ *validatedSchemeAccNo, *validatedInvestorAccNo, *validatedCnfBankReferenceNo, *validatedBankReferenceNo,
                     *validatedAccHolderName, *validatedCnfInvestorAccNo, *validatedBankBranchName },
        input.proceedTap,
        { input.schemeAccNoField, input.investorAccNoField, input.accHolderNameField, input.bankReferenceNoField,
            input.bankBranchNameField },
        [](PaymentInfoModel& payment, std::vector<std::string> const& texts) {
            payment.schemeAccountNumber = texts[0];
            payment.accountNumber = texts[1];
            payment.accountHolderName = texts[2];
            payment.utr = texts[3];
            payment.bankBranch = texts[4];
        },
        dependency);
}

}

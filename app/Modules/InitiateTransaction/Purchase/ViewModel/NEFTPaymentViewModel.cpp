#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"

#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

NEFTPaymentViewModel::NEFTPaymentViewModel(PurchaseRequestModel const& modelObj)
    : TransferPaymentViewModel(modelObj, "RTGS")
{
}

void NEFTPaymentViewModel::bind(Input const& input, Dependency const& dependency)
{
    auto const& rules = dependency.validationService;
    validatedBankName = validated(input.bankName, rules, &ValidationService::validateTextLength);
    validatedBranchName = validated(input.branchName, rules, &ValidationService::validateTextLength);
    validatedAccountNo = validated(input.accountNumber, rules, &ValidationService::validateBankAccountNo);
    validatedIFSCCode = validated(input.ifscCode, rules, &ValidationService::validateIFSCCode);
    validatedUTRNo = validated(input.utrNo, rules, &ValidationService::validateBankReferenceNo);
    validatedVerifyAccountNo = confirmed(input.accountNumber, input.verifyAccNo, rules,
        &ValidationService::validateAccountNumberLength, &ValidationService::validateVerifyAccountNumber);
    validatedVerifyUTRNo = confirmed(input.utrNo, input.verifyUTRNo, rules,
        &ValidationService::validateBankReferenceNoLength, &ValidationService::validateConfirmBankReferenceNo);

    bindApproval({ *validatedBankName, *validatedBranchName, *validatedAccountNo, *validatedVerifyAccountNo,
                     *validatedIFSCCode, *validatedUTRNo, *validatedVerifyUTRNo },
        input.proceedTap, { input.bankName, input.branchName, input.accountNumber, input.ifscCode, input.utrNo },
        [](PaymentInfoModel& payment, std::vector<std::string> const& texts) {
            payment.bankName = texts[0];
            payment.bankBranch = texts[1];
            payment.bankAcNo = texts[2];
            payment.ifscCode = texts[3];
            payment.utr = texts[4];
        },
        dependency);
}

}

/*
 * Supplies the fund transfer screen's view model and wires its seven fields to it by name. Texts
 * and Proceed's taps go in through one bind call, then each validation result is bound to the
 * warning label of the field it judges. initViewModel has to come before bindFields, which uses
 * the view model without a null check.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/ZORVFundsPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ZORVFundsPaymentViewController::ZORVFundsPaymentViewController() = default;
ZORVFundsPaymentViewController::~ZORVFundsPaymentViewController() = default;

void ZORVFundsPaymentViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<ZORVFundsPaymentViewModel>(model);
}

// Lends a pointer that the screen still owns; it is null until initViewModel has run.
TransferPaymentViewModel* ZORVFundsPaymentViewController::transferViewModel() const
{
    return viewModel.get();
}

std::vector<CustomTextField*> ZORVFundsPaymentViewController::nameFields() const
{
    return { accHolderNameField, bankBranchNameField };
}

// The inputs are positional and the seven texts share one type, so swapping two would still
// compile but validate the wrong field. The order differs from the header's: the confirmed bank
// reference precedes the bank reference, for example.
void ZORVFundsPaymentViewController::bindFields()
{
    auto& vm = *viewModel;
    vm.bind({ schemeAccNoField->rx().text(), investorAccNoField->rx().text(), cnfBankReferenceNoField->rx().text(),
                bankReferenceNoField->rx().text(), accHolderNameField->rx().text(), cnfInvestorAccNoField->rx().text(),
                bankBranchNameField->rx().text(), proceedButton->rx().tap() },
        { API, Validation::sharedValidationService() });
    // The results are read only after bind has received the texts they are computed from. The
    // bindings live as long as disposeBag.
    vm.validatedSchemeAccNo->bind(validationResult(schemeAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedInvestorAccNo->bind(validationResult(investorAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedCnfBankReferenceNo->bind(validationResult(cnfBankReferenceNoField->warningLabel)).disposed(disposeBag);
    vm.validatedBankReferenceNo->bind(validationResult(bankReferenceNoField->warningLabel)).disposed(disposeBag);
    vm.validatedAccHolderName->bind(validationResult(accHolderNameField->warningLabel)).disposed(disposeBag);
    vm.validatedCnfInvestorAccNo->bind(validationResult(cnfInvestorAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedBankBranchName->bind(validationResult(bankBranchNameField->warningLabel)).disposed(disposeBag);
}

}

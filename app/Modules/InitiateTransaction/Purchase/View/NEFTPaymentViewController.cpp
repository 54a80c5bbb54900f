/*
 * Connects the NEFT transfer form to its view model: the fields' text and the Proceed tap go in,
 * and validation results come back to the warning labels. initViewModel has to run before
 * bindFields, which dereferences the view model unchecked.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/NEFTPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

NEFTPaymentViewController::NEFTPaymentViewController() = default;
NEFTPaymentViewController::~NEFTPaymentViewController() = default;

void NEFTPaymentViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<NEFTPaymentViewModel>(model);
}

// Lends the view model without giving up ownership; the result is null until initViewModel has
// run.
TransferPaymentViewModel* NEFTPaymentViewController::transferViewModel() const
{
    return viewModel.get();
}

std::vector<CustomTextField*> NEFTPaymentViewController::nameFields() const
{
    return { bankNameField, branchNameField };
}

void NEFTPaymentViewController::bindFields()
{
    auto& vm = *viewModel;
    // The inputs are positional, so their order has to match the view model's input struct:
    // swapping two text streams would still compile but validate the wrong field.
    vm.bind({ bankNameField->rx().text(), branchNameField->rx().text(), accountNumberField->rx().text(),
                verifyAccNoField->rx().text(), ifscCodeField->rx().text(), utrNoField->rx().text(),
                verifyUTRNoField->rx().text(), proceedButton->rx().tap() },
        { API, Validation::sharedValidationService() });
    // Each result goes to the label of the field it judges, so a verify field shows its own
    // warning, apart from the field it repeats. The subscriptions end with disposeBag.
    vm.validatedBankName->bind(validationResult(bankNameField->warningLabel)).disposed(disposeBag);
    vm.validatedBranchName->bind(validationResult(branchNameField->warningLabel)).disposed(disposeBag);
    vm.validatedAccountNo->bind(validationResult(accountNumberField->warningLabel)).disposed(disposeBag);
    vm.validatedVerifyAccountNo->bind(validationResult(verifyAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedIFSCCode->bind(validationResult(ifscCodeField->warningLabel)).disposed(disposeBag);
    vm.validatedUTRNo->bind(validationResult(utrNoField->warningLabel)).disposed(disposeBag);
    vm.validatedVerifyUTRNo->bind(validationResult(verifyUTRNoField->warningLabel)).disposed(disposeBag);
}

}

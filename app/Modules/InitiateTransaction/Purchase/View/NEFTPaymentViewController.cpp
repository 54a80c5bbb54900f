#include "app/Modules/InitiateTransaction/Purchase/View/NEFTPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentSuccess.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseFlowExit.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

NEFTPaymentViewController::NEFTPaymentViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

NEFTPaymentViewController::~NEFTPaymentViewController() = default;

void NEFTPaymentViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<NEFTPaymentViewModel>(model);
}

void NEFTPaymentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
    bankNameField->delegate = self;
    branchNameField->delegate = self;
    setProceedEnabled(false);
    dataBinding();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

void NEFTPaymentViewController::dataBinding()
{
    if (!viewModel)
        return;
    viewModel->bind({ bankNameField->rx().text(), branchNameField->rx().text(), accountNumberField->rx().text(),
                        verifyAccNoField->rx().text(), ifscCodeField->rx().text(), utrNoField->rx().text(),
                        verifyUTRNoField->rx().text(), proceedButton->rx().tap() },
        { API, Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
}

void NEFTPaymentViewController::bindProperties()
{
    auto& vm = *viewModel;
    vm.validatedBankName->bind(validationResult(bankNameField->warningLabel)).disposed(disposeBag);
    vm.validatedBranchName->bind(validationResult(branchNameField->warningLabel)).disposed(disposeBag);
    vm.validatedAccountNo->bind(validationResult(accountNumberField->warningLabel)).disposed(disposeBag);
    vm.validatedVerifyAccountNo->bind(validationResult(verifyAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedIFSCCode->bind(validationResult(ifscCodeField->warningLabel)).disposed(disposeBag);
    vm.validatedUTRNo->bind(validationResult(utrNoField->warningLabel)).disposed(disposeBag);
    vm.validatedVerifyUTRNo->bind(validationResult(verifyUTRNoField->warningLabel)).disposed(disposeBag);
}

void NEFTPaymentViewController::subscribeProperties()
{
    viewModel->proceedEnabled->subscribe([this](bool valid) {
        viewModel->isValid = valid;
        setProceedEnabled(valid && checkButton->isSelected());
    }).disposed(disposeBag);
    viewModel->approving->skip(1).subscribe([](bool busy) {
        if (busy)
            services::ProgressHUD::show();
        else
            services::ProgressHUD::flash(0);
    }).disposed(disposeBag);
    viewModel->apiSucceeded->subscribe(
        [this](PaymentOutcome const& outcome) {
            if (outcome.success)
                successView(outcome.value);
            else
                showToastMessage(outcome.message);
        },
        [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void NEFTPaymentViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

void NEFTPaymentViewController::declarationButtonChecked()
{
    checkButton->setSelected(!checkButton->isSelected());
    setProceedEnabled(checkButton->isSelected() && viewModel && viewModel->isValid);
}

void NEFTPaymentViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

void NEFTPaymentViewController::cancelAction()
{
    askToLeavePurchaseFlow(shared_from_this());
}

void NEFTPaymentViewController::cancel()
{
    leavePurchaseFlow(*this);
}

void NEFTPaymentViewController::successView(std::optional<std::string> const& transactionId)
{
    pushPurchaseSuccess(*this, transactionId.value_or(""), viewModel && viewModel->requestModel.isFromFavorite);
}

bool NEFTPaymentViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    if (&textField != bankNameField && &textField != branchNameField)
        return true;
    return acceptsNameReplacement(replacementString);
}

}

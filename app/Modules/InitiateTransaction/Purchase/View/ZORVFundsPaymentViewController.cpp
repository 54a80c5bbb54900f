#include "app/Modules/InitiateTransaction/Purchase/View/ZORVFundsPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentSuccess.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseFlowExit.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

ZORVFundsPaymentViewController::ZORVFundsPaymentViewController()
    : API(std::make_shared<PurchaseDataController>())
{
}

ZORVFundsPaymentViewController::~ZORVFundsPaymentViewController() = default;

void ZORVFundsPaymentViewController::initViewModel(PurchaseRequestModel const& model)
{
    viewModel = std::make_shared<ZORVFundsPaymentViewModel>(model);
}

void ZORVFundsPaymentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
    accHolderNameField->delegate = self;
    bankBranchNameField->delegate = self;
    setProceedEnabled(false);
    dataBinding();
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

void ZORVFundsPaymentViewController::dataBinding()
{
    if (!viewModel)
        return;
    viewModel->bind({ schemeAccNoField->rx().text(), investorAccNoField->rx().text(), cnfBankReferenceNoField->rx().text(),
                        bankReferenceNoField->rx().text(), accHolderNameField->rx().text(), cnfInvestorAccNoField->rx().text(),
                        bankBranchNameField->rx().text(), proceedButton->rx().tap() },
        { API, Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
}

void ZORVFundsPaymentViewController::bindProperties()
{
    auto& vm = *viewModel;
    vm.validatedSchemeAccNo->bind(validationResult(schemeAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedInvestorAccNo->bind(validationResult(investorAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedCnfBankReferenceNo->bind(validationResult(cnfBankReferenceNoField->warningLabel)).disposed(disposeBag);
    vm.validatedBankReferenceNo->bind(validationResult(bankReferenceNoField->warningLabel)).disposed(disposeBag);
    vm.validatedAccHolderName->bind(validationResult(accHolderNameField->warningLabel)).disposed(disposeBag);
    vm.validatedCnfInvestorAccNo->bind(validationResult(cnfInvestorAccNoField->warningLabel)).disposed(disposeBag);
    vm.validatedBankBranchName->bind(validationResult(bankBranchNameField->warningLabel)).disposed(disposeBag);
}

void ZORVFundsPaymentViewController::subscribeProperties()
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

void ZORVFundsPaymentViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

void ZORVFundsPaymentViewController::declarationButtonChecked()
{
    checkButton->setSelected(!checkButton->isSelected());
    setProceedEnabled(checkButton->isSelected() && viewModel && viewModel->isValid);
}

void ZORVFundsPaymentViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

void ZORVFundsPaymentViewController::cancelAction()
{
    askToLeavePurchaseFlow(shared_from_this());
}

void ZORVFundsPaymentViewController::cancel()
{
    leavePurchaseFlow(*this);
}

void ZORVFundsPaymentViewController::successView(std::optional<std::string> const& transactionId)
{
    pushPurchaseSuccess(*this, transactionId.value_or(""), viewModel && viewModel->requestModel.isFromFavorite);
}

bool ZORVFundsPaymentViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    if (&textField != accHolderNameField && &textField != bankBranchNameField)
        return true;
    return acceptsNameReplacement(replacementString);
}

}

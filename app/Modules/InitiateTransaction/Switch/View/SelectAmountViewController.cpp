#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

SelectAmountViewController::SelectAmountViewController()
    : API(std::make_shared<SwitchDataController>())
{
}

SelectAmountViewController::~SelectAmountViewController() = default;

void SelectAmountViewController::initViewModel(std::optional<SelectAmountModel> modelObj)
{
    if (!viewModel)
        viewModel = std::make_shared<SelectAmountViewModel>(std::move(modelObj));
}

void SelectAmountViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt);
    bool byAmount = viewModel->isAmountSelected();
    if (amountButton)
        amountButton->setSelected(byAmount);
    if (allUnits)
        allUnits->setSelected(false);
    if (unitButton)
        unitButton->setSelected(!byAmount);
    if (valueTextField) {
        valueTextField->delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
        valueTextField->setPlaceholder(byAmount ? "Enter Amount" : "Enter Units");
        valueTextField->setText(viewModel->valueString.value());
        valueTextField->showWarningLabelWithString("");
    }
    dataBinding();
}

void SelectAmountViewController::dataBinding()
{
    viewModel->bind(valueTextField ? valueTextField->rx().text().asObservable() : rx::Observable<std::string>::never());
    if (valueTextField)
        viewModel->validValue.asObservable().bind(validationResult(valueTextField->warningLabel)).disposed(disposeBag);
    viewModel->validValue.asObservable()
        .subscribe([this](ValidationResult const& result) {
            isValid = result.isValid();
            // A check as the page leaves (the field's end of editing) is not this page's say.
            if (auto container = delegate.lock(); container && isShown_)
                container->nextButtonEnable(isValid);
        })
        .disposed(disposeBag);
    viewModel->spelledOut.asObservable()
        .subscribe([this](std::string const& words) {
            if (amoutSpellLabel)
                amoutSpellLabel->setText(words);
        })
        .disposed(disposeBag);
}

void SelectAmountViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    isShown_ = true;
    if (viewModel) // the target's limits may have changed since the last check
        viewModel->validateValue(viewModel->valueString.value());
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
    if (!isWebViewOpen)
        getSourceValidation();
    isWebViewOpen = false;
}

void SelectAmountViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    isShown_ = false;
}

void SelectAmountViewController::getSourceValidation()
{
    if (!viewModel)
        return;
    services::ProgressHUD::show();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    viewModel->schemeValidations(API, viewModel->sourceSchemeCode.value_or(""), transactionType.value_or(TransactType::switchTrans))
        .subscribe(
            [weak](SchemeValidationViewReply const& reply) {
                services::ProgressHUD::flash(0);
                auto self = std::dynamic_pointer_cast<SelectAmountViewController>(weak.lock());
                if (self && self->viewModel && reply.success && reply.payload)
                    self->viewModel->validateValue(self->valueTextField ? self->valueTextField->text() : self->viewModel->valueString.value());
            },
            [weak](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                if (auto self = std::dynamic_pointer_cast<SelectAmountViewController>(weak.lock()))
                    self->showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void SelectAmountViewController::buttonSelectionAction(ui::Button* sender)
{
    for (auto* button : { amountButton, allUnits, unitButton }) {
        if (button)
            button->setSelected(button == sender);
    }
    if (viewModel)
        viewModel->selectAmountModel.isAmount = amountButton && amountButton->isSelected();
    setTextField(sender);
}

void SelectAmountViewController::setTextField(ui::Button* sender)
{
    if (!viewModel)
        return;
    auto apply = [this](std::string const& text) {
        if (valueTextField)
            valueTextField->setText(text);
        viewModel->valueString.setValue(text);
    };
    apply("");
    if (valueTextField)
        valueTextField->setHidden(false);
    viewModel->isAllFreeUnit = false;
    if (sender && sender == allUnits) {
        viewModel->isAllFreeUnit = true;
        double freeUnits = viewModel->schemeValue ? viewModel->schemeValue->freeValueUnits.value_or(0) : 0;
        apply(doubleText(freeUnits));
        if (valueTextField)
            valueTextField->setHidden(true);
    } else if (valueTextField) {
        valueTextField->setPlaceholder(sender && sender == unitButton ? "Enter Units" : "Enter Amount");
    }
    if (valueTextField)
        valueTextField->resignFirstResponder();
}

void SelectAmountViewController::exitLoadClicked()
{
    isWebViewOpen = true;
    showEstimatedExitLoad(*this, viewModel ? viewModel->folio.value_or("") : "", viewModel ? viewModel->sourceSchemeCode.value_or("") : "");
}

}

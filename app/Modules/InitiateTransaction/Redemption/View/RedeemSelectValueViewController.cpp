#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

RedeemSelectValueViewController::RedeemSelectValueViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

RedeemSelectValueViewController::~RedeemSelectValueViewController() = default;

void RedeemSelectValueViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<RedeemSelectValueViewModel>(std::nullopt);
    bool byAmount = viewModel->redeemSelectAmountModel.isAmount;
    if (amountButton)
        amountButton->setSelected(byAmount);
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

void RedeemSelectValueViewController::dataBinding()
{
    viewModel->bind(valueTextField ? valueTextField->rx().text().asObservable() : rx::Observable<std::string>::never());
    if (valueTextField)
        viewModel->validValue.asObservable().bind(validationResult(valueTextField->warningLabel)).disposed(disposeBag);
    viewModel->validValue.asObservable()
        .subscribe([this](ValidationResult const& result) {
            isValid = result.isValid();
            // The field's end of editing as the page leaves checks once more: the page then
            // shown decides Next, not this one.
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

void RedeemSelectValueViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    isShown_ = true;
    if (!viewModel)
        return;
    if (viewModel->isSchemeValueChanged) {
        viewModel->isSchemeValueChanged = false;
        getSourceValidation();
    }
    viewModel->validateValue(viewModel->valueString.value());
}

void RedeemSelectValueViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    isShown_ = false;
}

void RedeemSelectValueViewController::getSourceValidation()
{
    services::ProgressHUD::show();
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    viewModel->redeemValidation(API, transactionType.value_or(TransactType::redeem))
        .subscribe(
            [weak](StatusReply const&) {
                services::ProgressHUD::flash(0);
                auto self = std::dynamic_pointer_cast<RedeemSelectValueViewController>(weak.lock());
                if (self && self->viewModel)
                    self->viewModel->validateValue(self->valueTextField ? self->valueTextField->text() : self->viewModel->valueString.value());
            },
            [weak](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                if (auto self = std::dynamic_pointer_cast<RedeemSelectValueViewController>(weak.lock()))
                    self->showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void RedeemSelectValueViewController::buttonSelectionAction(ui::Button* sender)
{
    for (auto* button : { amountButton, allUnits, unitButton }) {
        if (button)
            button->setSelected(button == sender);
    }
    if (viewModel)
        viewModel->redeemSelectAmountModel.isAmount = amountButton && amountButton->isSelected();
    setTextField(sender);
}

void RedeemSelectValueViewController::setTextField(ui::Button* sender)
{
    if (!viewModel)
        return;
    auto apply = [this](std::string const& text) {
        if (valueTextField)
            valueTextField->setText(text);
        viewModel->valueString.setValue(text);
    };
    viewModel->isAllFreeUnit = false;
    apply("");
    if (valueTextField)
        valueTextField->setHidden(false);
    if (sender && sender == allUnits) {
        viewModel->isAllFreeUnit = true;
        double freeUnits = viewModel->schemeValueModel ? viewModel->schemeValueModel->freeValueUnits.value_or(0) : 0;
        apply(doubleText(freeUnits));
        if (valueTextField)
            valueTextField->setHidden(true);
    } else if (valueTextField) {
        valueTextField->setPlaceholder(sender && sender == unitButton ? "Enter Units" : "Enter Amount");
    }
    if (valueTextField)
        valueTextField->resignFirstResponder();
}

void RedeemSelectValueViewController::exitLoadClicked()
{
    showEstimatedExitLoad(*this, viewModel ? viewModel->folioNumber.value_or("") : "",
        viewModel ? viewModel->schemeCode().value_or("") : "");
}

}

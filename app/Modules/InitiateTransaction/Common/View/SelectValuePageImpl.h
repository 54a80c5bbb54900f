// SelectValuePageImpl.h - the members of SelectValuePage; included only by the .cpp that
// instantiates the page for its flow's view model.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SelectValuePage.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

template<class ViewModel>
SelectValuePage<ViewModel>::SelectValuePage() = default;

// Ends a limits check still out before the page's members are destroyed.
template<class ViewModel>
SelectValuePage<ViewModel>::~SelectValuePage()
{
    validationRequest_.dispose();
}

// Restores only the amount or units mode; the all-units button is left as it is. The warning is
// cleared last so the page opens without a complaint.
template<class ViewModel>
void SelectValuePage<ViewModel>::showSavedChoice(bool byAmount)
{
    amountButton->setSelected(byAmount);
    unitButton->setSelected(!byAmount);
    valueTextField->delegate = selfAs<ui::TextFieldDelegate>();
    valueTextField->setPlaceholder(byAmount ? "Enter Amount" : "Enter Units");
    valueTextField->setText(viewModel->valueString.value());
    valueTextField->showWarningLabelWithString("");
}

// Closes the loop between field and view model: typed text goes in, and each verdict comes back as
// the warning, `isValid` and `validity_`. The view model must be set before this runs.
template<class ViewModel>
void SelectValuePage<ViewModel>::dataBinding()
{
    viewModel->bind(valueTextField ? valueTextField->rx().text().asObservable() : rx::Observable<std::string>::never());
    viewModel->validValue.asObservable().bind(validationResult(valueTextField->warningLabel)).disposed(disposeBag);
    viewModel->validValue.asObservable()
        .subscribe([this](ValidationResult const& result) {
            isValid = result.isValid();
            validity_.setValue(isValid);
        })
        .disposed(disposeBag);
    // A refused amount has no words: its warning takes their room, and the link under it stays.
    showAmountWords(viewModel->spelledOut.asObservable(), *valueTextField, *amoutSpellLabel, *valueTextField->warningLabel).disposed(disposeBag);
}

// A null `sender` deselects all the buttons, and a button whose outlet is not connected is
// skipped.
template<class ViewModel>
void SelectValuePage<ViewModel>::selectModeButton(ui::Button* sender)
{
    for (auto* button : { amountButton.get(), allUnits.get(), unitButton.get() }) {
        if (button)
            button->setSelected(button == sender);
    }
}

// Writes the value to the view model as well, so it does not depend on the field's text stream
// reporting a change made by code.
template<class ViewModel>
void SelectValuePage<ViewModel>::setValueText(std::string const& text)
{
    valueTextField->setText(text);
    viewModel->valueString.setValue(text);
}

template<class ViewModel>
void SelectValuePage<ViewModel>::fillValueField(ui::Button* sender, double freeUnits)
{
    // An earlier all-units choice may have hidden the field, so each mode starts by showing it.
    valueTextField->setHidden(false);
    // The null test keeps a missing sender from matching an unconnected `allUnits` outlet. With
    // 12.5 free units, the text for 12.5 goes into both field and view model before the field is
    // hidden; the flag is set first, so whatever reacts to the value already finds the mode.
    if (sender && sender == allUnits) {
        viewModel->isAllFreeUnit = true;
        setValueText(doubleText(freeUnits));
        valueTextField->setHidden(true);
    } else if (valueTextField) {
        valueTextField->setPlaceholder(sender && sender == unitButton ? "Enter Units" : "Enter Amount");
    }
    valueTextField->resignFirstResponder();
}

}

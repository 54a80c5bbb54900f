// TransferOptionPageImpl.h - the members of TransferOptionPage; included only by the .cpp
// that instantiates the page for its flow's view model.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/TransferOptionPage.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

template<class ViewModel>
TransferOptionPage<ViewModel>::TransferOptionPage() = default;

template<class ViewModel>
TransferOptionPage<ViewModel>::~TransferOptionPage() = default;

// Sends the current value of isValid, so callers must update that field first. Until the first
// report the stream's value is false.
template<class ViewModel>
void TransferOptionPage<ViewModel>::reportValidity()
{
    validity_.setValue(isValid);
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::connectPickerFields()
{
    auto self = selfAs<TransferOptionPage>();
    // Fields missing from a flow's layout are skipped. All four get the page as delegate, but only
    // frequency and day get a picker and a Done bar below; the dates are chosen in the month
    // calendar instead.
    for (auto* field : { selectFrequencyTextField.get(), selectDayTextField.get(), startDateTextField.get(), endDateTextField.get() }) {
        if (field)
            field->delegate = self;
    }
    for (auto* field : { selectFrequencyTextField.get(), selectDayTextField.get() }) {
        if (field) {
            fieldPicker(field);
            field->inputAccessoryView = inputToolbar({ { "Done", [this, field] { pickerViewDone(field); } } });
        }
    }
    // Fixed amount is the starting choice; showSavedType replaces it when there is a view model.
    fixedAmountButton->setSelected(true);
}

// Setting the buttons here matters to subscribeProperties, which resets the page only when the
// chosen type's button is not yet selected. With capital appreciation saved, its button is already
// selected, so an event for that type does not wipe the frequency restored below.
template<class ViewModel>
void TransferOptionPage<ViewModel>::showSavedType()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    bool fixed = vm->fixedAmount();
    fixedAmountButton->setSelected(fixed);
    capitalAppreciationButton->setSelected(!fixed);
    setAmountRowHidden(!fixed);
    selectFrequencyTextField->setText(vm->selectedFrequency.value());
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::showSavedAmount()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    // The view model refreshes its saved amount first, then the field reads it. The
    // amountFieldEnabled subscription empties this field on each event, so an amount shown before
    // that subscription delivers would be lost.
    vm->updateAmountValue();
    stpAmountTextField->setText(vm->savedAmount);
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::setAmountRowHidden(bool hidden)
{
    investmentLabelOption->setHidden(hidden);
    stpAmountTextField->setHidden(hidden);
    rupeeIconImgaeView->setHidden(hidden);
}

// The verdicts are moved to the main scheduler because they end in a label. Without a field an
// empty subscriber is attached, so the stream still runs and any work upstream still happens.
template<class ViewModel>
void TransferOptionPage<ViewModel>::showWarnings(rx::Observable<ValidationResult> const& verdicts, CustomTextField* field)
{
    auto shown = verdicts.observeOn(rx::MainScheduler::instance);
    if (field)
        shown.bind(validationResult(field->warningLabel)).disposed(disposeBag);
    else
        shown.subscribe([](ValidationResult const&) { }).disposed(disposeBag);
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::subscribeProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    showAmountWords(vm->spelledOut.asObservable(), *stpAmountTextField, *amountSpellLabel, *stpAmountTextField->warningLabel).disposed(disposeBag);
    // The guard ignores a tap on the type already chosen. Tapping fixed amount while it is
    // selected keeps the frequency and day, whereas tapping it from capital appreciation calls
    // resetField(true) and clears both.
    vm->fixedAmountObservable
        ->subscribe([this](bool) {
            if (!fixedAmountButton->isSelected())
                resetField(true);
        })
        .disposed(disposeBag);
    vm->capitalAppreciationObservable
        ->subscribe([this](bool) {
            if (!capitalAppreciationButton->isSelected())
                resetField(false);
        })
        .disposed(disposeBag);
    vm->amountFieldEnabled.asObservable()
        .subscribe([this](bool enabled) {
            // The text is emptied on enabling as well as on disabling, so an amount typed for one
            // choice never carries over to the next.
            stpAmountTextField->setText("");
            stpAmountTextField->setEnabled(enabled);
        })
        .disposed(disposeBag);
    vm->allFieldValidObservable
        ->subscribe([this](bool valid) {
            // The field is assigned first because reportValidity reads it rather than taking an
            // argument.
            isValid = valid;
            reportValidity();
        })
        .disposed(disposeBag);
}

// Touches only the text fields; the dates held by the view model are left alone. With no value for
// endEnabled the end field keeps its present state, which differs from passing false.
template<class ViewModel>
void TransferOptionPage<ViewModel>::emptyDates(bool startEnabled, std::optional<bool> endEnabled)
{
    startDateTextField->setText("");
    startDateTextField->setEnabled(startEnabled);
    endDateTextField->setText("");
    if (endEnabled)
        endDateTextField->setEnabled(*endEnabled);
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::subscribeDates()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    // A selected day opens the start date and an unselected one locks it. The end field's enabled
    // state is left to the start date subscription below.
    vm->daySelectedObservable->subscribe([this](bool selected) { emptyDates(selected, std::nullopt); }).disposed(disposeBag);
    // The end date depends on the start, so its field is cleared on each start value. An empty
    // start date also disables the end field; a non-empty one enables it.
    vm->startDate.asObservable()
        .subscribe([this](std::string const& date) {
            startDateTextField->setText(date);
            endDateTextField->setText("");
            endDateTextField->setEnabled(!date.empty());
        })
        .disposed(disposeBag);
    vm->endDate.asObservable()
        .subscribe([this](std::string const& date) {
            endDateTextField->setText(date);
        })
        .disposed(disposeBag);
}

// Editing ends first, which closes the picker. The row is then applied only with a view model,
// because the row handlers in beginPickerEditing use it without a check.
template<class ViewModel>
void TransferOptionPage<ViewModel>::pickerViewDone(ui::TextField* field)
{
    view()->endEditing(true);
    if (transferOptionViewModel)
        selectPickedRow(field);
}

// The calendar gets its limits and delegate before it is presented, and returns its choice through
// selectedStartDate or selectedEndDate. Nothing is shown when the calendar cannot be created or
// there is no view model.
template<class ViewModel>
void TransferOptionPage<ViewModel>::presentMonthCalendar(bool isStartDate, FrequencyType frequencyType)
{
    auto calendar = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
    if (!calendar || !transferOptionViewModel)
        return;
    auto const& vm = *transferOptionViewModel;
    calendar->selectedDay = vm.selectedDay.value();
    calendar->isStartDate = isStartDate;
    calendar->frequencyType = frequencyType;
    calendar->delegate = selfAs<CustomCalendarViewDelegate>();
    // Each date has its own window, and it is computed at every opening, so it follows the view
    // model's state at that moment.
    auto window = isStartDate ? vm.startDateBasedOnValidation() : vm.endDateBasedOnValidation();
    calendar->minimumDate = window.minimumDate;
    calendar->maximumDate = window.maximumDate;
    present(calendar, true);
}

template<class ViewModel>
void TransferOptionPage<ViewModel>::resignKeyboard()
{
    // Covers the two date and two picker fields; the amount field is not among them and keeps its
    // focus.
    for (auto* field : { startDateTextField.get(), endDateTextField.get(), selectFrequencyTextField.get(), selectDayTextField.get() }) {
        if (field)
            field->resignFirstResponder();
    }
}

// The two buttons are always set as opposites, and the amount row shows only for a fixed amount.
// For example, resetField(false) selects capital appreciation, hides the row and blanks frequency
// and day. It changes only what is displayed: the view model's own selections are not written
// here.
template<class ViewModel>
void TransferOptionPage<ViewModel>::resetField(bool isFixedAmount)
{
    fixedAmountButton->setSelected(isFixedAmount);
    capitalAppreciationButton->setSelected(!isFixedAmount);
    setAmountRowHidden(!isFixedAmount);
    selectFrequencyTextField->setText("");
    selectDayTextField->setText("");
    resignKeyboard();
}

template<class ViewModel>
bool TransferOptionPage<ViewModel>::beginPickerEditing(ui::TextField& textField)
{
    auto const& vm = transferOptionViewModel;
    // Compares addresses, so the delegate can pass any field and get false for those without a
    // picker. The rows are read from the view model on each call, which keeps the list in step
    // with its current state; without a view model the list is empty.
    if (&textField == selectFrequencyTextField) {
        bindPickerRows(selectFrequencyTextField, vm ? vm->frequencyDataSource() : std::vector<FrequencyType> {},
            [](FrequencyType frequency) { return std::string(frequencyName(frequency)); },
            [this](FrequencyType frequency) {
                std::string name(frequencyName(frequency));
                selectFrequencyTextField->setText(name);
                // The name goes both to the field and to the view model, so the displayed text and
                // the stored choice match.
                transferOptionViewModel->selectedFrequency.setValue(name);
            });
    } else if (&textField == selectDayTextField) {
        bindPickerRows(selectDayTextField, vm ? vm->dayDataSource() : std::vector<std::string> {}, [](std::string const& day) { return day; },
            [this](std::string const& day) {
                selectDayTextField->setText(day);
                transferOptionViewModel->selectedDay.setValue(day);
            });
    } else {
        return false;
    }
    return true;
}

// The date goes to the view model and not straight to the field; the text is written by
// subscribeDates when startDate delivers a value.
template<class ViewModel>
void TransferOptionPage<ViewModel>::selectedStartDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateStartDate(date);
}

// Works like the start date: the field is filled from the endDate stream, not from here.
template<class ViewModel>
void TransferOptionPage<ViewModel>::selectedEndDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateEndDate(date);
}

}

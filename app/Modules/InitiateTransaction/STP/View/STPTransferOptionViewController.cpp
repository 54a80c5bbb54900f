/*
 * Drives the page where the investor sets how the money moves, passing field texts and button taps
 * to the view model and letting its flags show, hide and empty the day, date and instalment rows.
 * A view model has to exist before viewDidLoad, because dataBinding binds nothing without one;
 * prepare creates it when there is none. viewDidLoad then wires the page, and collect copies the
 * edited part back into the request. A changed target is only noted in prepare; viewWillAppear
 * acts on it by emptying the entries that depended on the old one.
 */
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Enums/DayName.h"
#include "app/Modules/InitiateTransaction/Common/View/TransferOptionPageImpl.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/View/CalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/View.h"

namespace plenwick {

// The header declares this instantiation extern, so the template's members are emitted here and
// other files link against them.
template class TransferOptionPage<STPTransferOptionViewModel>;

STPTransferOptionViewController::STPTransferOptionViewController() = default;

STPTransferOptionViewController::~STPTransferOptionViewController() = default;

// Replaces whatever view model is held. That it happens once comes from the null test in prepare,
// so a direct second call would lose the entries.
void STPTransferOptionViewController::initViewModel(std::optional<STPTransferOptionModel> model, TransactType transactType)
{
    transferOptionViewModel = std::make_shared<STPTransferOptionViewModel>(std::move(model), transactType);
    transactionType = transactType;
}

void STPTransferOptionViewController::prepare(STPRequestModel const& request)
{
    // With no callback the target counts as changed, so the next viewWillAppear empties the
    // entries.
    targetSchemeChanged = targetSchemeTaken ? targetSchemeTaken() : true;
    // An existing view model is kept, so what was entered survives leaving the page and coming
    // back. The request's saved part is therefore read just the first time.
    if (!transferOptionViewModel)
        initViewModel(request.transferOptionModel, request.transactionType);
    // Refreshed on every call, outside the test above, because the target can change while the
    // view model stays the same.
    transferOptionViewModel->schemeValidationModel = targetLimits ? targetLimits() : std::nullopt;
}

void STPTransferOptionViewController::collect(STPRequestModel& request)
{
    request.transferOptionModel = transferOptionViewModel ? std::optional(transferOptionViewModel->transferOptionModel) : std::nullopt;
}

rx::Observable<bool> STPTransferOptionViewController::validity()
{
    return validity_.asObservable();
}

void STPTransferOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    connectPickerFields();
    // Has to run before setUpUI: it empties the day field, whose text dataBinding reads as the
    // starting day.
    dayOptionView(true);
    // The view model fixes a flex STP's type at "T", so there is no type to choose.
    if (transactionType == TransactType::flexSTP)
        transferView->setHidden(true);
    setUpUI();
}

void STPTransferOptionViewController::setUpUI()
{
    showSavedType();
    dataBinding();
    showSavedAmount();
    reportValidity();
}

void STPTransferOptionViewController::dataBinding()
{
    if (auto const& vm = transferOptionViewModel) {
        // These two helpers let bind receive a complete Input when an outlet is not connected: a
        // missing field gives one empty text, and a missing button gives a stream that never taps.
        auto text = [](CustomTextField* field) {
            return field ? field->rx().text().asObservable() : rx::just(std::string());
        };
        auto tap = [](ui::Button* button) {
            return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
        };
        // bind fills the validated observables that are dereferenced just below, so it must come
        // first.
        vm->bind({
            .amount = text(stpAmountTextField),
            .installment = text(installmentTextField),
            .selectedDay = rx::Variable<std::string>(selectDayTextField ? selectDayTextField->text() : std::string()),
            .frequency = rx::Variable<std::string>(selectFrequencyTextField ? selectFrequencyTextField->text() : std::string()),
            .fixedAmountTapes = tap(fixedAmountButton),
            .capitalAppreciationTapes = tap(capitalAppreciationButton),
        });
        showWarnings(*vm->validatedAmountObservable, stpAmountTextField);
        showWarnings(*vm->validatedInstallmentObservable, installmentTextField);
        showWarnings(vm->endDateErrorMessage.asObservable(), endDateTextField);
    }
    subscribeProperties();
    subscribeDaysAndDateProperties();
}

void STPTransferOptionViewController::subscribeDaysAndDateProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    // The view model's flags mean "enabled" while the helpers take isHide, hence the negation in
    // these subscriptions.
    vm->selectDayEnabled.asObservable()
        .subscribe([this](bool enabled) {
            dayOptionView(!enabled);
            // Dates wait for the day: a frequency with a day offers them only once it is chosen.
            emptyDates(!enabled, !enabled);
        })
        .disposed(disposeBag);
    vm->dateEnabled.asObservable().subscribe([this](bool enabled) { dateView(!enabled); }).disposed(disposeBag);
    vm->noOfInstallmentEnabled.asObservable().subscribe([this](bool enabled) { installmentView(!enabled); }).disposed(disposeBag);
    subscribeDates();
}

void STPTransferOptionViewController::dayOptionView(bool isHide)
{
    selectDayTextField->setText("");
    selectDayTextField->setEnabled(!isHide);
    selectDayView->setHidden(isHide);
}

// The dates are emptied when the rows are shown as well as when they are hidden, so a date chosen
// for an earlier frequency does not stay on screen. dayOptionView and installmentView work the
// same way.
void STPTransferOptionViewController::dateView(bool isHide)
{
    for (auto* field : { startDateTextField.get(), endDateTextField.get() }) {
        if (field) {
            field->setText("");
            field->setEnabled(!isHide);
        }
    }
    startDayView->setHidden(isHide);
    endDayView->setHidden(isHide);
}

void STPTransferOptionViewController::installmentView(bool isHide)
{
    if (installmentTextField) {
        installmentTextField->setText("");
        installmentTextField->setEnabled(!isHide);
    }
    numberOfInstallmentView->setHidden(isHide);
}

// Nothing opens while the frequency is none, half-yearly or yearly, so a tap before a frequency is
// chosen has no effect.
void STPTransferOptionViewController::openStartDateCalendar()
{
    if (!transferOptionViewModel)
        return;
    auto frequency = transferOptionViewModel->frequencyType;
    if (frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly)
        openCustomCalendarView(true, frequency);
    else if (frequency == FrequencyType::daily || frequency == FrequencyType::weekly)
        openCalendarView(true, frequency);
}

// Makes the same choice for the end date. No start date is required here; without one, the view
// model's end window for the day calendar shrinks to the present moment.
void STPTransferOptionViewController::openEndDateCalendar()
{
    if (!transferOptionViewModel)
        return;
    auto frequency = transferOptionViewModel->frequencyType;
    if (frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly)
        openCustomCalendarView(false, frequency);
    else if (frequency == FrequencyType::daily || frequency == FrequencyType::weekly)
        openCalendarView(false, frequency);
}

void STPTransferOptionViewController::openCalendarView(bool isStartDate, FrequencyType frequencyType)
{
    resignKeyboard();
    auto calendar = instantiate<CalendarViewController>(AppStoryboard::stpStory);
    if (!calendar || !transferOptionViewModel)
        return;
    auto const& vm = *transferOptionViewModel;
    // Just a weekly plan passes a weekday on. The text in selectedDay must match a DayName raw
    // value; otherwise the calendar gets no day.
    auto day = frequencyType == FrequencyType::weekly ? fromRawValue<DayName>(vm.selectedDay.value()) : std::nullopt;
    auto window = isStartDate ? vm.startDateBasedOnValidation() : vm.endDateBasedOnValidation();
    calendar->infoToDisplayCalendar(frequencyType, day, window.minimumDate, window.maximumDate, !isStartDate);
    calendar->delegate = selfAs<CustomCalendarViewDelegate>();
    present(calendar, true);
}

void STPTransferOptionViewController::openCustomCalendarView(bool isStartDate, FrequencyType frequencyType)
{
    resignKeyboard();
    presentMonthCalendar(isStartDate, frequencyType);
}

void STPTransferOptionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The page before left Next as it stood for itself: say again what this page allows.
    reportValidity();
    if (!targetSchemeChanged)
        return;
    // Day, count and amount were entered for the earlier target, so they go from the screen here
    // and from the model in resetData. Type and frequency are left as they are.
    amountSpellLabel->setText("");
    for (auto* field : { selectDayTextField.get(), installmentTextField.get(), stpAmountTextField.get() }) {
        if (field)
            field->setText("");
    }
    if (transferOptionViewModel)
        transferOptionViewModel->resetData();
    // Without this, a later appearance with no new prepare in between would empty the entries
    // again.
    targetSchemeChanged = false;
}

void STPTransferOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Picker fields get the first chance; once one has been handled, no calendar is opened for it.
    if (beginPickerEditing(textField))
        return;
    if (&textField == startDateTextField) {
        openStartDateCalendar();
    } else if (&textField == endDateTextField) {
        openEndDateCalendar();
    }
}

}

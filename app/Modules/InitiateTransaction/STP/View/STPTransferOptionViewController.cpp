#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Enums/DayName.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/STP/View/CalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

STPTransferOptionViewController::STPTransferOptionViewController()
    : pickerView(std::make_shared<CustomPickerView>())
{
}

STPTransferOptionViewController::~STPTransferOptionViewController() = default;

void STPTransferOptionViewController::initViewModel(std::optional<STPTransferOptionModel> model, TransactType transactType)
{
    transferOptionViewModel = std::make_shared<STPTransferOptionViewModel>(std::move(model), transactType);
    transactionType = transactType;
}

void STPTransferOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<STPTransferOptionViewController>(shared_from_this());
    pickerView->customPickerViewDelegate = self;
    pickerView->dataSource = pickerView;
    pickerView->delegate = pickerView;
    for (auto* field : { selectFrequencyTextField, selectDayTextField, startDateTextField, endDateTextField }) {
        if (field)
            field->delegate = self;
    }
    for (auto* field : { selectFrequencyTextField, selectDayTextField }) {
        if (field) {
            field->inputView = pickerView;
            field->inputAccessoryView = inputToolbar({ { "Done", [this] { pickerViewDone(); } } });
        }
    }
    if (fixedAmountButton)
        fixedAmountButton->setSelected(true);
    dayOptionView(true);
    if (transactionType == TransactType::flexSTP && transferView)
        transferView->setHidden(true);
    setUpUI();
}

void STPTransferOptionViewController::setAmountRowHidden(bool hidden)
{
    if (investmentLabelOption)
        investmentLabelOption->setHidden(hidden);
    if (stpAmountTextField)
        stpAmountTextField->setHidden(hidden);
    if (rupeeIconImgaeView)
        rupeeIconImgaeView->setHidden(hidden);
}

void STPTransferOptionViewController::setUpUI()
{
    if (auto const& vm = transferOptionViewModel) {
        bool fixed = vm->fixedAmount();
        if (fixedAmountButton)
            fixedAmountButton->setSelected(fixed);
        if (capitalAppreciationButton)
            capitalAppreciationButton->setSelected(!fixed);
        setAmountRowHidden(!fixed);
        if (selectFrequencyTextField)
            selectFrequencyTextField->setText(vm->selectedFrequency.value());
    }
    dataBinding();
    if (auto const& vm = transferOptionViewModel) {
        vm->updateAmountValue();
        if (stpAmountTextField)
            stpAmountTextField->setText(vm->savedAmount);
    }
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void STPTransferOptionViewController::dataBinding()
{
    if (auto const& vm = transferOptionViewModel) {
        auto text = [](CustomTextField* field) {
            return field ? field->rx().text().asObservable() : rx::just(std::string());
        };
        auto tap = [](ui::Button* button) {
            return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
        };
        vm->bind({
            .amount = text(stpAmountTextField),
            .installment = text(installmentTextField),
            .selectedDay = rx::Variable<std::string>(selectDayTextField ? selectDayTextField->text() : std::string()),
            .frequency = rx::Variable<std::string>(selectFrequencyTextField ? selectFrequencyTextField->text() : std::string()),
            .fixedAmountTapes = tap(fixedAmountButton),
            .capitalAppreciationTapes = tap(capitalAppreciationButton),
        });
        auto warnings = [this](rx::Observable<ValidationResult> const& verdicts, CustomTextField* field) {
            auto shown = verdicts.observeOn(rx::MainScheduler::instance);
            if (field)
                shown.bind(validationResult(field->warningLabel)).disposed(disposeBag);
            else
                shown.subscribe([](ValidationResult const&) { }).disposed(disposeBag);
        };
        warnings(*vm->validatedAmountObservable, stpAmountTextField);
        warnings(*vm->validatedInstallmentObservable, installmentTextField);
        warnings(vm->endDateErrorMessage.asObservable(), endDateTextField);
        vm->spelledOut.asObservable()
            .subscribe([this](std::string const& words) {
                if (amountSpellLabel)
                    amountSpellLabel->setText(words);
            })
            .disposed(disposeBag);
    }
    subscribeProperties();
    subscribeDaysAndDateProperties();
}

void STPTransferOptionViewController::subscribeProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    vm->fixedAmountObservable
        ->subscribe([this](bool fixed) {
            if (fixedAmountButton && !fixedAmountButton->isSelected())
                resetField(fixed);
        })
        .disposed(disposeBag);
    vm->capitalAppreciationObservable
        ->subscribe([this](bool appreciation) {
            if (capitalAppreciationButton && !capitalAppreciationButton->isSelected())
                resetField(!appreciation);
        })
        .disposed(disposeBag);
    vm->amountFieldEnabled.asObservable()
        .subscribe([this](bool enabled) {
            if (!stpAmountTextField)
                return;
            stpAmountTextField->setText("");
            stpAmountTextField->setEnabled(enabled);
        })
        .disposed(disposeBag);
    vm->allFieldValidObservable
        ->subscribe([this](bool valid) {
            isValid = valid;
            if (auto container = delegate.lock())
                container->nextButtonEnable(valid);
        })
        .disposed(disposeBag);
}

void STPTransferOptionViewController::subscribeDaysAndDateProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    auto setDates = [this](bool startEnabled, std::optional<bool> endEnabled) {
        if (startDateTextField) {
            startDateTextField->setText("");
            startDateTextField->setEnabled(startEnabled);
        }
        if (endDateTextField) {
            endDateTextField->setText("");
            if (endEnabled)
                endDateTextField->setEnabled(*endEnabled);
        }
    };
    vm->selectDayEnabled.asObservable()
        .subscribe([this, setDates](bool enabled) {
            dayOptionView(!enabled);
            // Dates wait for the day: a frequency with a day offers them only once it is chosen.
            setDates(!enabled, !enabled);
        })
        .disposed(disposeBag);
    vm->dateEnabled.asObservable().subscribe([this](bool enabled) { dateView(!enabled); }).disposed(disposeBag);
    vm->noOfInstallmentEnabled.asObservable().subscribe([this](bool enabled) { installmentView(!enabled); }).disposed(disposeBag);
    vm->daySelectedObservable->subscribe([setDates](bool selected) { setDates(selected, std::nullopt); }).disposed(disposeBag);
    vm->startDate.asObservable()
        .subscribe([this](std::string const& date) {
            if (startDateTextField)
                startDateTextField->setText(date);
            if (endDateTextField) {
                endDateTextField->setText("");
                endDateTextField->setEnabled(!date.empty());
            }
        })
        .disposed(disposeBag);
    vm->endDate.asObservable()
        .subscribe([this](std::string const& date) {
            if (endDateTextField)
                endDateTextField->setText(date);
        })
        .disposed(disposeBag);
}

void STPTransferOptionViewController::dayOptionView(bool isHide)
{
    if (selectDayTextField) {
        selectDayTextField->setText("");
        selectDayTextField->setEnabled(!isHide);
    }
    if (selectDayView)
        selectDayView->setHidden(isHide);
}

void STPTransferOptionViewController::dateView(bool isHide)
{
    for (auto* field : { startDateTextField, endDateTextField }) {
        if (field) {
            field->setText("");
            field->setEnabled(!isHide);
        }
    }
    if (startDayView)
        startDayView->setHidden(isHide);
    if (endDayView)
        endDayView->setHidden(isHide);
}

void STPTransferOptionViewController::installmentView(bool isHide)
{
    if (installmentTextField) {
        installmentTextField->setText("");
        installmentTextField->setEnabled(!isHide);
    }
    if (numberOfInstallmentView)
        numberOfInstallmentView->setHidden(isHide);
}

void STPTransferOptionViewController::pickerViewDone()
{
    view()->endEditing(true);
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    int row = pickerView->selectedRow(0);
    if (pickerType == TransferOptionPickerType::day) {
        auto days = vm->dayDataSource();
        if (row < 0 || row >= static_cast<int>(days.size()))
            return;
        if (selectDayTextField)
            selectDayTextField->setText(days[static_cast<size_t>(row)]);
        vm->selectedDay.setValue(days[static_cast<size_t>(row)]);
    } else if (pickerType == TransferOptionPickerType::frequency) {
        auto frequencies = vm->frequencyDataSource();
        if (row < 0 || row >= static_cast<int>(frequencies.size()))
            return;
        std::string name(frequencyName(frequencies[static_cast<size_t>(row)]));
        if (selectFrequencyTextField)
            selectFrequencyTextField->setText(name);
        vm->selectedFrequency.setValue(name);
    }
}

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
    auto day = frequencyType == FrequencyType::weekly ? fromRawValue<DayName>(vm.selectedDay.value()) : std::nullopt;
    auto window = isStartDate ? vm.startDateBasedOnValidation() : vm.endDateBasedOnValidation();
    calendar->infoToDisplayCalendar(frequencyType, day, window.minimumDate, window.maximumDate, !isStartDate);
    calendar->delegate = std::dynamic_pointer_cast<CustomCalendarViewDelegate>(shared_from_this());
    present(calendar, true);
}

void STPTransferOptionViewController::openCustomCalendarView(bool isStartDate, FrequencyType frequencyType)
{
    resignKeyboard();
    auto calendar = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
    if (!calendar || !transferOptionViewModel)
        return;
    auto const& vm = *transferOptionViewModel;
    calendar->selectedDay = vm.selectedDay.value();
    calendar->isStartDate = isStartDate;
    calendar->frequencyType = frequencyType;
    calendar->delegate = std::dynamic_pointer_cast<CustomCalendarViewDelegate>(shared_from_this());
    auto window = isStartDate ? vm.startDateBasedOnValidation() : vm.endDateBasedOnValidation();
    calendar->minimumDate = window.minimumDate;
    calendar->maximumDate = window.maximumDate;
    present(calendar, true);
}

void STPTransferOptionViewController::resignKeyboard()
{
    for (auto* field : { startDateTextField, endDateTextField, selectFrequencyTextField, selectDayTextField }) {
        if (field)
            field->resignFirstResponder();
    }
}

void STPTransferOptionViewController::resetField(bool isFixedAmount)
{
    if (fixedAmountButton)
        fixedAmountButton->setSelected(isFixedAmount);
    if (capitalAppreciationButton)
        capitalAppreciationButton->setSelected(!isFixedAmount);
    setAmountRowHidden(!isFixedAmount);
    if (selectFrequencyTextField)
        selectFrequencyTextField->setText("");
    if (selectDayTextField)
        selectDayTextField->setText("");
    resignKeyboard();
}

void STPTransferOptionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // The page before left Next as it stood for itself: say again what this page allows.
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
    if (!targetSchemeChanged)
        return;
    if (amountSpellLabel)
        amountSpellLabel->setText("");
    for (auto* field : { selectDayTextField, installmentTextField, stpAmountTextField }) {
        if (field)
            field->setText("");
    }
    if (transferOptionViewModel)
        transferOptionViewModel->resetData();
    targetSchemeChanged = false;
}

void STPTransferOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == selectFrequencyTextField) {
        pickerType = TransferOptionPickerType::frequency;
        pickerView->reloadAllComponents();
    } else if (&textField == selectDayTextField) {
        pickerType = TransferOptionPickerType::day;
        pickerView->reloadAllComponents();
    } else if (&textField == startDateTextField) {
        openStartDateCalendar();
    } else if (&textField == endDateTextField) {
        openEndDateCalendar();
    } else {
        pickerType = TransferOptionPickerType::none;
    }
}

int STPTransferOptionViewController::numberOfRowsInComponent()
{
    if (!transferOptionViewModel)
        return 0;
    switch (pickerType) {
    case TransferOptionPickerType::frequency:
        return static_cast<int>(transferOptionViewModel->frequencyDataSource().size());
    case TransferOptionPickerType::day:
        return static_cast<int>(transferOptionViewModel->dayDataSource().size());
    case TransferOptionPickerType::none:
        break;
    }
    return 0;
}

std::string STPTransferOptionViewController::titleForRow(int row)
{
    if (!transferOptionViewModel || row < 0)
        return {};
    if (pickerType == TransferOptionPickerType::frequency) {
        auto frequencies = transferOptionViewModel->frequencyDataSource();
        return row < static_cast<int>(frequencies.size()) ? std::string(frequencyName(frequencies[static_cast<size_t>(row)])) : "";
    }
    if (pickerType == TransferOptionPickerType::day) {
        auto days = transferOptionViewModel->dayDataSource();
        return row < static_cast<int>(days.size()) ? days[static_cast<size_t>(row)] : "";
    }
    return {};
}

void STPTransferOptionViewController::selectedStartDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateStartDate(date);
}

void STPTransferOptionViewController::selectedEndDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateEndDate(date);
}

}

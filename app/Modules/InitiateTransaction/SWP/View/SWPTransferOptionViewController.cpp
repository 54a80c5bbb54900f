#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/STP/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

SWPTransferOptionViewController::SWPTransferOptionViewController()
    : pickerView(std::make_shared<CustomPickerView>())
    , API(std::make_shared<SWPDataController>())
{
}

SWPTransferOptionViewController::~SWPTransferOptionViewController() = default;

void SWPTransferOptionViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<SWPTransferOptionViewController>(shared_from_this());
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
    if (auto const& vm = transferOptionViewModel)
        vm->updateAmountValue();
    if (stpAmountTextField)
        stpAmountTextField->setText(transferOptionViewModel ? transferOptionViewModel->savedAmount : std::string());
}

void SWPTransferOptionViewController::setAmountRowHidden(bool hidden)
{
    if (investmentLabelOption)
        investmentLabelOption->setHidden(hidden);
    if (stpAmountTextField)
        stpAmountTextField->setHidden(hidden);
    if (rupeeIconImgaeView)
        rupeeIconImgaeView->setHidden(hidden);
}

void SWPTransferOptionViewController::dataBinding()
{
    if (auto const& vm = transferOptionViewModel) {
        auto tap = [](ui::Button* button) {
            return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
        };
        vm->bind({
            .amount = stpAmountTextField ? stpAmountTextField->rx().text().asObservable() : rx::just(std::string()),
            .selectedDay = rx::Variable<std::string>(selectDayTextField ? selectDayTextField->text() : std::string()),
            .frequency = rx::Variable<std::string>(selectFrequencyTextField ? selectFrequencyTextField->text() : std::string()),
            .fixedAmountTapes = tap(fixedAmountButton),
            .capitalAppreciationTapes = tap(capitalAppreciationButton),
        });
        auto shown = vm->validatedAmountObservable->observeOn(rx::MainScheduler::instance);
        if (stpAmountTextField)
            shown.bind(validationResult(stpAmountTextField->warningLabel)).disposed(disposeBag);
    }
    subscribeProperties();
}

void SWPTransferOptionViewController::subscribeProperties()
{
    auto const& vm = transferOptionViewModel;
    if (vm) {
        vm->spelledOut.asObservable()
            .subscribe([this](std::string const& words) {
                if (amountSpellLabel)
                    amountSpellLabel->setText(words);
            })
            .disposed(disposeBag);
        vm->fixedAmountObservable
            ->subscribe([this](bool) {
                if (fixedAmountButton && !fixedAmountButton->isSelected())
                    resetField(true);
            })
            .disposed(disposeBag);
        vm->capitalAppreciationObservable
            ->subscribe([this](bool) {
                if (capitalAppreciationButton && !capitalAppreciationButton->isSelected())
                    resetField(false);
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
    subscribeDaysAndDateProperties();
}

void SWPTransferOptionViewController::subscribeDaysAndDateProperties()
{
    auto const& vm = transferOptionViewModel;
    if (!vm)
        return;
    auto emptyField = [](CustomTextField* field, std::optional<bool> enabled) {
        if (!field)
            return;
        field->setText("");
        if (enabled)
            field->setEnabled(*enabled);
    };
    vm->selectDayEnabled.asObservable()
        .subscribe([this, emptyField](bool enabled) {
            if (selectDayTextField)
                selectDayTextField->setEnabled(enabled);
            emptyField(startDateTextField, !enabled);
            emptyField(endDateTextField, !enabled);
        })
        .disposed(disposeBag);
    vm->daySelectedObservable
        ->subscribe([this, emptyField](bool selected) {
            emptyField(startDateTextField, selected);
            emptyField(endDateTextField, std::nullopt);
        })
        .disposed(disposeBag);
    vm->startDate.asObservable()
        .subscribe([this, emptyField](std::string const& date) {
            if (startDateTextField)
                startDateTextField->setText(date);
            emptyField(endDateTextField, !date.empty());
        })
        .disposed(disposeBag);
    vm->endDate.asObservable()
        .subscribe([this](std::string const& date) {
            if (endDateTextField)
                endDateTextField->setText(date);
        })
        .disposed(disposeBag);
}

void SWPTransferOptionViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (!isValidationAPICalled) {
        schemeValidations();
        isValidationAPICalled = true;
    }
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void SWPTransferOptionViewController::schemeValidations()
{
    if (!schemeCode || !transferOptionViewModel)
        return;
    services::ProgressHUD::show();
    auto request = transferOptionViewModel->schemeValidations(API, transactionType.value_or(TransactType::swp), *schemeCode);
    subscribeOverlaid<SWPLimitsReply>(
        request,
        [this](SWPLimitsReply const& reply) {
            if (!reply.success || !reply.payload || reply.payload->schemeValidationModel.investmentOption != std::optional<std::string>("DIVIDEND"))
                return;
            if (capitalAppreciationButton)
                capitalAppreciationButton->setEnabled(false);
            // A dividend scheme refuses capital appreciation: the plan becomes a fixed amount.
            if (transferOptionViewModel && !transferOptionViewModel->fixedAmount()) {
                transferOptionViewModel->chooseType(true);
                resetField(true);
            }
        },
        [this](std::string const& message) { showToastMessage(message); })
        .disposed(disposeBag);
}

void SWPTransferOptionViewController::pickerViewDone()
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

void SWPTransferOptionViewController::openCalendarView(bool isStartDate)
{
    view()->endEditing(true);
    auto calendar = instantiate<CustomCalendarViewController>(AppStoryboard::stpStory);
    if (!calendar || !transferOptionViewModel)
        return;
    auto const& vm = *transferOptionViewModel;
    calendar->selectedDay = vm.selectedDay.value();
    calendar->isStartDate = isStartDate;
    calendar->frequencyType = vm.frequencyType;
    calendar->delegate = std::dynamic_pointer_cast<CustomCalendarViewDelegate>(shared_from_this());
    auto window = isStartDate ? vm.startDateBasedOnValidation() : vm.endDateBasedOnValidation();
    calendar->minimumDate = window.minimumDate;
    calendar->maximumDate = window.maximumDate;
    present(calendar, true);
    resignKeyboard();
}

void SWPTransferOptionViewController::resignKeyboard()
{
    for (auto* field : { startDateTextField, endDateTextField, selectFrequencyTextField, selectDayTextField }) {
        if (field)
            field->resignFirstResponder();
    }
}

void SWPTransferOptionViewController::resetField(bool isFixedAmount)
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

void SWPTransferOptionViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    auto frequency = transferOptionViewModel ? transferOptionViewModel->frequencyType : FrequencyType::none;
    bool hasPlanFrequency = frequency == FrequencyType::monthly || frequency == FrequencyType::quarterly
        || frequency == FrequencyType::halfYearly || frequency == FrequencyType::yearly;
    if (&textField == selectFrequencyTextField) {
        pickerType = TransferOptionPickerType::frequency;
        pickerView->reloadAllComponents();
    } else if (&textField == selectDayTextField) {
        pickerType = TransferOptionPickerType::day;
        pickerView->reloadAllComponents();
    } else if (&textField == startDateTextField || &textField == endDateTextField) {
        if (hasPlanFrequency)
            openCalendarView(&textField == startDateTextField);
    } else {
        pickerType = TransferOptionPickerType::none;
    }
}

int SWPTransferOptionViewController::numberOfRowsInComponent()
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

std::string SWPTransferOptionViewController::titleForRow(int row)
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

void SWPTransferOptionViewController::selectedStartDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateStartDate(date);
}

void SWPTransferOptionViewController::selectedEndDate(std::optional<dispatch::Time> date)
{
    if (transferOptionViewModel)
        transferOptionViewModel->updateEndDate(date);
}

}

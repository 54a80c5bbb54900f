#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/DateUtils.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/DatePicker.h"

namespace plenwick {

namespace {

dispatch::Time now()
{
    return dispatch::MainQueue::main().now();
}

}

IncomeDetailsViewController::IncomeDetailsViewController()
    : pickerView(std::make_shared<ui::PickerView>())
    , datePicker(std::make_shared<ui::DatePicker>())
    , API(std::make_shared<CreateFolioDataController>())
{
}

IncomeDetailsViewController::~IncomeDetailsViewController() = default;

void IncomeDetailsViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<IncomeDetailsViewController>(shared_from_this());
    pickerView->dataSource = self;
    pickerView->delegate = self;
    for (auto* field : { taxStatusField.get(), occupationField.get(), grossAnnualIncomeField.get() })
        if (field)
            field->inputView = pickerView;
    netWorthDateField->inputView = datePicker;
    for (auto* field : { netWorthDateField.get(), netWorthField.get(), grossAnnualIncomeField.get(), taxStatusField.get(), occupationField.get() })
        if (field)
            field->delegate = self;
    if (!incomeDetailViewModel)
        incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(std::nullopt);
    taxStatusList();
    occupationList();
    annualIncomeSlabList();
}

void IncomeDetailsViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    tellValidity(incomeDetailViewModel->validateField());
    std::weak_ptr<IncomeDetailsViewController> weak = std::dynamic_pointer_cast<IncomeDetailsViewController>(shared_from_this());
    incomeDetailViewModel->isAllFieldValid = [weak](bool valid) {
        auto self = weak.lock();
        if (!self)
            return;
        self->tellValidity(valid);
    };
    incomeDetailViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void IncomeDetailsViewController::taxStatusList()
{
    loadReferenceList<TaxStatusViewModel>(*this, disposeBag, incomeDetailViewModel->taxStatusList(API, taxStatusFilter), [this](std::optional<std::vector<TaxStatusViewModel>> rows) {
        taxStatusViewModels = std::move(rows);
        if (pickerType == PickerType::taxStatus)
            pickerView->reloadAllComponents();
    });
}

void IncomeDetailsViewController::occupationList()
{
    loadReferenceList<OccupationViewModel>(*this, disposeBag, incomeDetailViewModel->occupationList(API), [this](std::optional<std::vector<OccupationViewModel>> rows) {
        occupationViewModels = std::move(rows);
        if (pickerType == PickerType::occupation)
            pickerView->reloadAllComponents();
    });
}

void IncomeDetailsViewController::annualIncomeSlabList()
{
    loadReferenceList<IncomeSlabViewModel>(*this, disposeBag, incomeDetailViewModel->annualIncomeSlabList(API), [this](std::optional<std::vector<IncomeSlabViewModel>> rows) {
        incomeSlabViewModels = std::move(rows);
        if (pickerType == PickerType::grossAnnualIncome)
            pickerView->reloadAllComponents();
    });
}

void IncomeDetailsViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Another list on the shared wheel starts at its first row.
    auto previous = pickerType;
    if (&textField == netWorthField) {
        pickerType = PickerType::none;
    } else if (&textField == grossAnnualIncomeField) {
        pickerType = PickerType::grossAnnualIncome;
        pickerView->reloadAllComponents();
        if (!incomeSlabViewModels)
            annualIncomeSlabList();
    } else if (&textField == taxStatusField) {
        pickerType = PickerType::taxStatus;
        pickerView->reloadAllComponents();
        if (!taxStatusViewModels)
            taxStatusList();
    } else if (&textField == occupationField) {
        pickerType = PickerType::occupation;
        pickerView->reloadAllComponents();
        if (!occupationViewModels)
            occupationList();
    } else {
        pickerType = PickerType::dateOfBirth;
        dobDidBeginEditing();
    }
    if (pickerType != previous)
        pickerView->selectRow(0, 0, false);
}

void IncomeDetailsViewController::dobDidBeginEditing()
{
    datePicker->datePickerMode = ui::DatePickerMode::Date;
    datePicker->setMinimumDate(DateUtils::dateBySubstarctingYear(1, now()));
    datePicker->setMaximumDate(now());
    if (auto date = DateUtils().convertStringToDate(netWorthDateField->text()))
        datePicker->setDate(*date, false);
}

void IncomeDetailsViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    auto& viewModel = *incomeDetailViewModel;
    if (&textField == netWorthDateField) {
        viewModel.setNetWorthDate(IncomeDetailViewModel::dateToString(datePicker->date()));
        viewModel.setAnnualIncome("");
    } else if (&textField == netWorthField) {
        viewModel.setNetWorth(textField.text());
        if (!textField.text().empty()) {
            viewModel.setAnnualIncome("");
            if (viewModel.netWorthDate().empty())
                viewModel.setNetWorthDate(IncomeDetailViewModel::dateToString(now()));
        }
        showNetWorthWarning();
    } else if (&textField == grossAnnualIncomeField) {
        viewModel.setNetWorth("");
        viewModel.setNetWorthDate("");
        showNetWorthWarning();
        pickerViewDidSelectRow();
    } else {
        pickerViewDidSelectRow();
    }
}

void IncomeDetailsViewController::showNetWorthWarning()
{
    // The model holds a net worth only as a whole number; the field says why one was refused.
    netWorthField->showWarningLabelWithString(
        incomeDetailViewModel->isNetWorthRefused() ? store::localizedString("Only numbers are allowed") : "");
}

void IncomeDetailsViewController::pickerViewDidSelectRow()
{
    auto row = pickerView->selectedRow(0);
    if (row < 0)
        return;
    auto index = static_cast<size_t>(row);
    auto& viewModel = *incomeDetailViewModel;
    switch (pickerType) {
    case PickerType::taxStatus:
        if (taxStatusViewModels && index < taxStatusViewModels->size()) {
            auto const& picked = (*taxStatusViewModels)[index];
            viewModel.setTaxStatusCode(picked.taxStatusCode);
            viewModel.setTaxStatus(picked.taxStatusDescription);
        }
        break;
    case PickerType::occupation:
        if (occupationViewModels && index < occupationViewModels->size()) {
            auto const& picked = (*occupationViewModels)[index].occupationModel;
            viewModel.setOccupationCode(picked.occupationCode.value_or(""));
            viewModel.setOccupation(picked.occupationDescription.value_or(""));
        }
        break;
    case PickerType::grossAnnualIncome:
        if (incomeSlabViewModels && index < incomeSlabViewModels->size()) {
            auto const& picked = (*incomeSlabViewModels)[index].incomeSlabModel;
            viewModel.setAnnualIncomeCode(picked.incomeCode.value_or(0));
            viewModel.setAnnualIncome(picked.incomeDescription.value_or(""));
        }
        break;
    case PickerType::dateOfBirth:
    case PickerType::none:
        break;
    }
}

void IncomeDetailsViewController::updateSubViews()
{
    auto const& viewModel = *incomeDetailViewModel;
    taxStatusField->setText(viewModel.taxStatus());
    occupationField->setText(viewModel.occupation());
    netWorthField->setText("");
    grossAnnualIncomeField->setText("");
    netWorthDateField->setText(viewModel.netWorthDate());
    // Never a slab and a net worth together.
    if (!viewModel.netWorth().empty()) {
        netWorthField->setText(viewModel.netWorth());
    } else if (grossAnnualIncomeField) {
        grossAnnualIncomeField->setText(viewModel.annualIncome());
    }
}

int IncomeDetailsViewController::numberOfComponents(ui::PickerView&)
{
    return 1;
}

int IncomeDetailsViewController::numberOfRowsInComponent(ui::PickerView&, int)
{
    auto count = [](auto const& list) { return list ? static_cast<int>(list->size()) : 0; };
    switch (pickerType) {
    case PickerType::taxStatus:
        return count(taxStatusViewModels);
    case PickerType::occupation:
        return count(occupationViewModels);
    case PickerType::grossAnnualIncome:
        return count(incomeSlabViewModels);
    case PickerType::dateOfBirth:
    case PickerType::none:
        return 0;
    }
    return 0;
}

std::optional<std::string> IncomeDetailsViewController::titleForRow(ui::PickerView&, int row, int)
{
    if (row < 0)
        return std::nullopt;
    auto index = static_cast<size_t>(row);
    switch (pickerType) {
    case PickerType::taxStatus:
        if (taxStatusViewModels && index < taxStatusViewModels->size())
            return (*taxStatusViewModels)[index].taxStatusDescription;
        break;
    case PickerType::occupation:
        if (occupationViewModels && index < occupationViewModels->size())
            return (*occupationViewModels)[index].occupationModel.occupationDescription;
        break;
    case PickerType::grossAnnualIncome:
        if (incomeSlabViewModels && index < incomeSlabViewModels->size())
            return (*incomeSlabViewModels)[index].incomeSlabModel.incomeDescription;
        break;
    case PickerType::dateOfBirth:
    case PickerType::none:
        break;
    }
    return std::nullopt;
}

void IncomeDetailsViewController::prepare(CreateFolioModel const& request)
{
    if (!incomeDetailViewModel)
        incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(request.incomeDetailsModel);
}

void IncomeDetailsViewController::collect(CreateFolioModel& request)
{
    request.incomeDetailsModel = incomeDetailViewModel ? std::optional(incomeDetailViewModel->incomeDetailsModel) : std::nullopt;
}

rx::Observable<bool> IncomeDetailsViewController::validity()
{
    return validity_.asObservable();
}

void IncomeDetailsViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
    if (auto container = delegate.lock())
        container->nextButtonEnable(valid);
}

}

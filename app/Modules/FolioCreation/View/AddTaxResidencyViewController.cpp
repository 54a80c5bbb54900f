#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

AddTaxResidency::~AddTaxResidency() = default;

AddTaxResidencyViewController::AddTaxResidencyViewController()
    : pickerView(std::make_shared<ui::PickerView>())
    , API(std::make_shared<CreateFolioDataController>())
{
}

AddTaxResidencyViewController::~AddTaxResidencyViewController() = default;

void AddTaxResidencyViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<AddTaxResidencyViewController>(shared_from_this());
    pickerView->dataSource = self;
    pickerView->delegate = self;
    for (auto* field : { countryTextField.get(), taxIdTypeTextField.get() })
        if (field)
            field->inputView = pickerView;
    for (auto* field : { countryTextField.get(), taxIdTypeTextField.get(), taxIdNumberTextField.get() })
        if (field)
            field->delegate = self;
    headerLabel->setText(store::localizedString(isEditTaxResidency ? "Edit Tax Residency" : "Add Tax Residency"));
    if (!addTaxResidencyViewModel)
        addTaxResidencyViewModel = std::make_shared<AddTaxResidencyViewModel>(std::nullopt);
    countryList();
    taxIdTypeList();
}

void AddTaxResidencyViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    std::weak_ptr<AddTaxResidencyViewController> weak = std::dynamic_pointer_cast<AddTaxResidencyViewController>(shared_from_this());
    addTaxResidencyViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void AddTaxResidencyViewController::countryList()
{
    loadReferenceList<CountryViewModel>(*this, disposeBag, addTaxResidencyViewModel->countryList(API), [this](std::optional<std::vector<CountryViewModel>> rows) {
        countryViewModels = std::move(rows);
        if (pickerType == AddTaxResidencyPickerType::country)
            pickerView->reloadAllComponents();
    });
}

void AddTaxResidencyViewController::taxIdTypeList()
{
    loadReferenceList<TaxIdTypeViewModel>(*this, disposeBag, addTaxResidencyViewModel->taxIdTypeList(API), [this](std::optional<std::vector<TaxIdTypeViewModel>> rows) {
        taxIdTypeViewModels = std::move(rows);
        if (pickerType == AddTaxResidencyPickerType::taxIdType)
            pickerView->reloadAllComponents();
    });
}

void AddTaxResidencyViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Another list on the shared wheel starts at its first row.
    auto previous = pickerType;
    if (&textField == countryTextField) {
        pickerType = AddTaxResidencyPickerType::country;
        pickerView->reloadAllComponents();
        if (!countryViewModels)
            countryList();
    } else if (&textField == taxIdTypeTextField) {
        pickerType = AddTaxResidencyPickerType::taxIdType;
        pickerView->reloadAllComponents();
        if (!taxIdTypeViewModels)
            taxIdTypeList();
    } else {
        pickerType = AddTaxResidencyPickerType::none;
    }
    if (pickerType != previous)
        pickerView->selectRow(0, 0, false);
}

void AddTaxResidencyViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (&textField == taxIdNumberTextField)
        addTaxResidencyViewModel->setTaxIdNumber(textField.text());
    else
        pickerViewDidSelectRow();
}

void AddTaxResidencyViewController::pickerViewDidSelectRow()
{
    auto row = pickerView->selectedRow(0);
    if (row < 0)
        return;
    auto index = static_cast<size_t>(row);
    auto& viewModel = *addTaxResidencyViewModel;
    switch (pickerType) {
    case AddTaxResidencyPickerType::taxIdType:
        if (taxIdTypeViewModels && index < taxIdTypeViewModels->size()) {
            auto const& picked = (*taxIdTypeViewModels)[index].taxIdTypeModel;
            viewModel.setTaxIdType(picked.description.value_or(""));
            viewModel.setTaxIdTypeCpde(picked.value.value_or(""));
        }
        break;
    case AddTaxResidencyPickerType::country:
        if (countryViewModels && index < countryViewModels->size()) {
            auto const& picked = (*countryViewModels)[index].countryModel;
            viewModel.setCountryName(picked.countryName.value_or(""));
            viewModel.setCountryCode(picked.countryCode.value_or(""));
        }
        break;
    case AddTaxResidencyPickerType::none:
        break;
    }
}

void AddTaxResidencyViewController::updateSubViews()
{
    auto const& viewModel = *addTaxResidencyViewModel;
    countryTextField->setText(viewModel.countryName());
    taxIdTypeTextField->setText(viewModel.taxIdType());
    taxIdNumberTextField->setText(viewModel.taxIdNumber());
    setEnabledLook(*doneButton, viewModel.validateField());
}

void AddTaxResidencyViewController::doneAction()
{
    auto entry = addTaxResidencyViewModel->addTaxResidencyModel;
    auto delegate = addTaxResidencyDelegate;
    dismiss(true, [delegate, entry] {
        if (auto page = delegate.lock())
            page->taxResidencyAdded(entry);
    });
}

void AddTaxResidencyViewController::cancelAction()
{
    dismiss(true);
}

int AddTaxResidencyViewController::numberOfComponents(ui::PickerView&)
{
    return 1;
}

int AddTaxResidencyViewController::numberOfRowsInComponent(ui::PickerView&, int)
{
    switch (pickerType) {
    case AddTaxResidencyPickerType::country:
        return countryViewModels ? static_cast<int>(countryViewModels->size()) : 0;
    case AddTaxResidencyPickerType::taxIdType:
        return taxIdTypeViewModels ? static_cast<int>(taxIdTypeViewModels->size()) : 0;
    case AddTaxResidencyPickerType::none:
        return 0;
    }
    return 0;
}

std::optional<std::string> AddTaxResidencyViewController::titleForRow(ui::PickerView&, int row, int)
{
    if (row < 0)
        return std::nullopt;
    auto index = static_cast<size_t>(row);
    switch (pickerType) {
    case AddTaxResidencyPickerType::country:
        if (countryViewModels && index < countryViewModels->size())
            return (*countryViewModels)[index].countryModel.countryName;
        break;
    case AddTaxResidencyPickerType::taxIdType:
        if (taxIdTypeViewModels && index < taxIdTypeViewModels->size())
            return (*taxIdTypeViewModels)[index].taxIdTypeModel.description;
        break;
    case AddTaxResidencyPickerType::none:
        break;
    }
    return std::nullopt;
}

}

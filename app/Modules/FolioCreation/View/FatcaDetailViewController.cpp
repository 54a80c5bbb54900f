#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

namespace {

// Letters only (deletions pass), or exactly one space.
bool isCityText(std::string const& text)
{
    if (text == " ")
        return true;
    // Bytes of multi-byte characters count as letters, as the platform's letter set holds them.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x80 || std::isalpha(c); });
}

}

FatcaDetailViewController::FatcaDetailViewController()
    : pickerView(std::make_shared<ui::PickerView>())
    , API(std::make_shared<CreateFolioDataController>())
{
}

FatcaDetailViewController::~FatcaDetailViewController() = default;

void FatcaDetailViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = std::dynamic_pointer_cast<FatcaDetailViewController>(shared_from_this());
    pickerView->dataSource = self;
    pickerView->delegate = self;
    for (auto* field : { countryTextField.get(), addressTextField.get() })
        if (field)
            field->inputView = pickerView;
    for (auto* field : { countryTextField.get(), cityTextField.get(), addressTextField.get() })
        if (field)
            field->delegate = self;
    if (!fatcaDetailViewModel)
        fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(std::nullopt);
    countryList();
    addressTypeList();
}

void FatcaDetailViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    tellValidity(fatcaDetailViewModel->validateField());
    std::weak_ptr<FatcaDetailViewController> weak = std::dynamic_pointer_cast<FatcaDetailViewController>(shared_from_this());
    fatcaDetailViewModel->isAllFieldValid = [weak](bool valid) {
        auto self = weak.lock();
        if (!self)
            return;
        self->tellValidity(valid);
    };
    fatcaDetailViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void FatcaDetailViewController::countryList()
{
    loadReferenceList<CountryViewModel>(*this, disposeBag, fatcaDetailViewModel->countryList(API), [this](std::optional<std::vector<CountryViewModel>> rows) {
        countryViewModels = std::move(rows);
        if (pickerType == FatcaPickerType::country)
            pickerView->reloadAllComponents();
    });
}

void FatcaDetailViewController::addressTypeList()
{
    loadReferenceList<AddressTypeViewModel>(*this, disposeBag, fatcaDetailViewModel->addressTypeList(API), [this](std::optional<std::vector<AddressTypeViewModel>> rows) {
        addressTypeViewModels = std::move(rows);
        if (pickerType == FatcaPickerType::addressType)
            pickerView->reloadAllComponents();
    });
}

void FatcaDetailViewController::pepAction(ui::Button* sender)
{
    std::string value = "NONE";
    if (sender && sender == politicallyExposedButton)
        value = "POLITICAL";
    else if (sender && sender == relatedToPoliticallyExposedButton)
        value = "POLITICALLY_RELATED";
    fatcaDetailViewModel->setPoliticalStatus(value);
}

void FatcaDetailViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    auto previous = pickerType;
    if (&textField == countryTextField) {
        pickerType = FatcaPickerType::country;
        pickerView->reloadAllComponents();
        if (!countryViewModels)
            countryList();
    } else if (&textField == addressTextField) {
        pickerType = FatcaPickerType::addressType;
        pickerView->reloadAllComponents();
        if (!addressTypeViewModels)
            addressTypeList();
    } else {
        pickerType = FatcaPickerType::none;
    }
    // Another list on the shared wheel starts at its first row.
    if (pickerType != previous)
        pickerView->selectRow(0, 0, false);
}

void FatcaDetailViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (&textField == cityTextField)
        fatcaDetailViewModel->setBirthPlaceName(textField.text());
    else
        pickerViewDidSelectRow();
}

bool FatcaDetailViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    if (&textField != cityTextField)
        return true;
    return isCityText(replacementString);
}

void FatcaDetailViewController::pickerViewDidSelectRow()
{
    auto row = pickerView->selectedRow(0);
    if (row < 0)
        return;
    auto index = static_cast<size_t>(row);
    auto& viewModel = *fatcaDetailViewModel;
    switch (pickerType) {
    case FatcaPickerType::country:
        if (countryViewModels && index < countryViewModels->size()) {
            auto const& picked = (*countryViewModels)[index].countryModel;
            viewModel.setBirthCountryName(picked.countryName.value_or(""));
            viewModel.setCountryCode(picked.countryCode.value_or(""));
        }
        break;
    case FatcaPickerType::addressType:
        if (addressTypeViewModels && index < addressTypeViewModels->size()) {
            auto const& picked = (*addressTypeViewModels)[index].addressTypeModel;
            viewModel.setAddressType(picked.addressDescription.value_or(""));
            viewModel.setAddressTypeCode(picked.value.value_or(""));
        }
        break;
    case FatcaPickerType::none:
        break;
    }
}

void FatcaDetailViewController::updateSubViews()
{
    auto const& viewModel = *fatcaDetailViewModel;
    countryTextField->setText(viewModel.birthCountryName());
    cityTextField->setText(viewModel.birthPlaceName());
    addressTextField->setText(viewModel.addressType());
    for (auto* button : { politicallyExposedButton.get(), relatedToPoliticallyExposedButton.get(), noneButton.get() })
        if (button)
            button->setSelected(false);
    auto* chosen = noneButton.get();
    if (viewModel.politicalStatus() == "POLITICAL")
        chosen = politicallyExposedButton;
    else if (viewModel.politicalStatus() == "POLITICALLY_RELATED")
        chosen = relatedToPoliticallyExposedButton;
    if (chosen)
        chosen->setSelected(true);
}

int FatcaDetailViewController::numberOfComponents(ui::PickerView&)
{
    return 1;
}

int FatcaDetailViewController::numberOfRowsInComponent(ui::PickerView&, int)
{
    switch (pickerType) {
    case FatcaPickerType::country:
        return countryViewModels ? static_cast<int>(countryViewModels->size()) : 0;
    case FatcaPickerType::addressType:
        return addressTypeViewModels ? static_cast<int>(addressTypeViewModels->size()) : 0;
    case FatcaPickerType::none:
        return 0;
    }
    return 0;
}

std::optional<std::string> FatcaDetailViewController::titleForRow(ui::PickerView&, int row, int)
{
    if (row < 0)
        return std::nullopt;
    auto index = static_cast<size_t>(row);
    switch (pickerType) {
    case FatcaPickerType::country:
        if (countryViewModels && index < countryViewModels->size())
            return (*countryViewModels)[index].countryModel.countryName;
        break;
    case FatcaPickerType::addressType:
        if (addressTypeViewModels && index < addressTypeViewModels->size())
            return (*addressTypeViewModels)[index].addressTypeModel.addressDescription;
        break;
    case FatcaPickerType::none:
        break;
    }
    return std::nullopt;
}

void FatcaDetailViewController::prepare(CreateFolioModel const& request)
{
    if (!fatcaDetailViewModel)
        fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(request.fatcaDetailsModel);
}

void FatcaDetailViewController::collect(CreateFolioModel& request)
{
    request.fatcaDetailsModel = fatcaDetailViewModel ? std::optional(fatcaDetailViewModel->fatcaDetailsModel) : std::nullopt;
}

rx::Observable<bool> FatcaDetailViewController::validity()
{
    return validity_.asObservable();
}

void FatcaDetailViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
    if (auto container = delegate.lock())
        container->nextButtonEnable(valid);
}

}

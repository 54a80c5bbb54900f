/*
 * Runs the wizard page for the PEP declaration, birth place and address type around one view
 * model. Button taps, the city text and chosen list rows are written to that view model, whose
 * callbacks redraw the page and pass validity on to the wizard. The wizard calls prepare before
 * the view loads and collect to take the result back. The two reference lists are requested on
 * loading and again on editing if they are absent.
 */
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

namespace {

// Letters only (deletions pass), or exactly one space.
bool isCityText(std::string const& text)
{
    // Only the inserted text is judged. A typed space arrives alone and passes here, whereas a
    // pasted "New York" fails because its space stands among letters.
    if (text == " ")
        return true;
    // Bytes of multi-byte characters count as letters, as the platform's letter set holds them.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x80 || std::isalpha(c); });
}

}

// A replacement source has to be set before viewDidLoad, which already makes the first list
// requests.
FatcaDetailViewController::FatcaDetailViewController()
    : API(std::make_shared<CreateFolioDataController>())
{
}

FatcaDetailViewController::~FatcaDetailViewController() = default;

void FatcaDetailViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<FatcaDetailViewController>();
    for (auto* field : { countryTextField.get(), addressTextField.get() })
        fieldPicker(field);
    for (auto* field : { countryTextField.get(), cityTextField.get(), addressTextField.get() })
        if (field)
            field->delegate = self;
    // Stands in when prepare has not run, and must precede the lines below, which use the view
    // model without a test.
    if (!fatcaDetailViewModel)
        fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(std::nullopt);
    // The overlay follows this view model's activity, so swapping the view model later would leave
    // it watching the old one.
    overlayWhileBusy(fatcaDetailViewModel->activity).disposed(disposeBag);
    countryList();
    addressTypeList();
}

void FatcaDetailViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    // The stream starts at false, so a page already filled from the folio has to report its state
    // here rather than wait for a change.
    tellValidity(fatcaDetailViewModel->validateField());
    // The view model is owned by this controller; a strong reference inside its callbacks would
    // form a cycle and keep both alive.
    auto weak = weakSelfAs<FatcaDetailViewController>();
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
    // An absent result leaves countryViewModels without a value, which makes the next editing of
    // the field ask again. A list that arrived with no rows counts as loaded.
    loadReferenceList<CountryViewModel>(*this, disposeBag, fatcaDetailViewModel->activity, fatcaDetailViewModel->countryList(API), [this](std::optional<std::vector<CountryViewModel>> rows) {
        countryViewModels = std::move(rows);
        bindPickerRows(countryTextField, countryViewModels.value_or(std::vector<CountryViewModel> {}),
            [](CountryViewModel const& row) { return row.countryModel.countryName.value_or(""); },
            [this](CountryViewModel const& row) {
                // Name and code come from the same row and are set together, so the shown country
                // and its code stay matched.
                fatcaDetailViewModel->setBirthCountryName(row.countryModel.countryName.value_or(""));
                fatcaDetailViewModel->setCountryCode(row.countryModel.countryCode.value_or(""));
            });
    });
}

void FatcaDetailViewController::addressTypeList()
{
    // Follows the same course as countryList, with the description as shown text and the row's
    // value as code.
    loadReferenceList<AddressTypeViewModel>(*this, disposeBag, fatcaDetailViewModel->activity, fatcaDetailViewModel->addressTypeList(API), [this](std::optional<std::vector<AddressTypeViewModel>> rows) {
        addressTypeViewModels = std::move(rows);
        bindPickerRows(addressTextField, addressTypeViewModels.value_or(std::vector<AddressTypeViewModel> {}),
            [](AddressTypeViewModel const& row) { return row.addressTypeModel.addressDescription.value_or(""); },
            [this](AddressTypeViewModel const& row) {
                fatcaDetailViewModel->setAddressType(row.addressTypeModel.addressDescription.value_or(""));
                fatcaDetailViewModel->setAddressTypeCode(row.addressTypeModel.value.value_or(""));
            });
    });
}

void FatcaDetailViewController::pepAction(ui::Button* sender)
{
    std::string value = "NONE";
    // The null test matters because an unconnected outlet would otherwise equal a null sender. A
    // null or other sender therefore keeps "NONE".
    if (sender && sender == politicallyExposedButton)
        value = "POLITICAL";
    else if (sender && sender == relatedToPoliticallyExposedButton)
        value = "POLITICALLY_RELATED";
    // No button is changed here; updateSubViews derives the selection from the stored status.
    fatcaDetailViewModel->setPoliticalStatus(value);
}

void FatcaDetailViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == countryTextField) {
        if (!countryViewModels)
            countryList();
    } else if (&textField == addressTextField) {
        if (!addressTypeViewModels)
            addressTypeList();
    }
}

void FatcaDetailViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    // The city reaches the view model only when editing ends, not at each keystroke.
    if (&textField == cityTextField)
        fatcaDetailViewModel->setBirthPlaceName(textField.text());
    else
        applyChosenRow(textField);
}

bool FatcaDetailViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range, std::string const& replacementString)
{
    if (&textField != cityTextField)
        return true;
    return isCityText(replacementString);
}

void FatcaDetailViewController::updateSubViews()
{
    auto const& viewModel = *fatcaDetailViewModel;
    countryTextField->setText(viewModel.birthCountryName());
    cityTextField->setText(viewModel.birthPlaceName());
    addressTextField->setText(viewModel.addressType());
    // All three are cleared first so that at most one ends up selected.
    for (auto* button : { politicallyExposedButton.get(), relatedToPoliticallyExposedButton.get(), noneButton.get() })
        if (button)
            button->setSelected(false);
    // Any status other than the two tested below selects this button.
    auto* chosen = noneButton.get();
    if (viewModel.politicalStatus() == "POLITICAL")
        chosen = politicallyExposedButton;
    else if (viewModel.politicalStatus() == "POLITICALLY_RELATED")
        chosen = relatedToPoliticallyExposedButton;
    if (chosen)
        chosen->setSelected(true);
}

void FatcaDetailViewController::prepare(CreateFolioModel const& request)
{
    // Later calls keep the existing view model and the user's entries, and ignore the FATCA part
    // of the new request.
    if (!fatcaDetailViewModel)
        fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(request.fatcaDetailsModel);
}

void FatcaDetailViewController::collect(CreateFolioModel& request)
{
    // Without a view model the request's FATCA part is cleared, not left as it was. Validity is
    // not checked here.
    request.fatcaDetailsModel = fatcaDetailViewModel ? std::optional(fatcaDetailViewModel->fatcaDetailsModel) : std::nullopt;
}

rx::Observable<bool> FatcaDetailViewController::validity()
{
    return validity_.asObservable();
}

void FatcaDetailViewController::tellValidity(bool valid)
{
    validity_.setValue(valid);
}

}

/*
 * Runs the form for one tax residency, with the view model as the single store and the fields as
 * its display. Loading the view starts two list requests; picked rows and the typed number go into
 * the view model as each field ends editing, and its valueChanged callback repaints the fields and
 * the Done button. Done copies the entry, closes the screen and then tells the delegate. The view
 * model must exist before the requests start, since nearly every method here dereferences it
 * unchecked.
 */
#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"

#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/FormAction.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"

namespace plenwick {

AddTaxResidency::~AddTaxResidency() = default;

// The default source can be replaced until viewDidLoad, which passes API to both list requests.
AddTaxResidencyViewController::AddTaxResidencyViewController()
    : API(std::make_shared<CreateFolioDataController>())
{
}

AddTaxResidencyViewController::~AddTaxResidencyViewController() = default;

void AddTaxResidencyViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<AddTaxResidencyViewController>();
    for (auto* field : { countryTextField.get(), taxIdTypeTextField.get() })
        fieldPicker(field);
    for (auto* field : { countryTextField.get(), taxIdTypeTextField.get(), taxIdNumberTextField.get() })
        if (field)
            field->delegate = self;
    headerLabel->setText(store::localizedString(isEditTaxResidency ? "Edit Tax Residency" : "Add Tax Residency"));
    // A page that gave no view model gets an empty one here, ahead of the overlay and the requests
    // that use it.
    if (!addTaxResidencyViewModel)
        addTaxResidencyViewModel = std::make_shared<AddTaxResidencyViewModel>(std::nullopt);
    overlayWhileBusy(addTaxResidencyViewModel->activity).disposed(disposeBag);
    countryList();
    taxIdTypeList();
}

void AddTaxResidencyViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    updateSubViews();
    auto weak = weakSelfAs<AddTaxResidencyViewController>();
    // The view model is shared with the page that supplied it and may outlive this screen, so the
    // callback holds the screen weakly.
    addTaxResidencyViewModel->valueChanged = [weak] {
        if (auto self = weak.lock())
            self->updateSubViews();
    };
}

void AddTaxResidencyViewController::countryList()
{
    loadReferenceList<CountryViewModel>(*this, disposeBag, addTaxResidencyViewModel->activity, addTaxResidencyViewModel->countryList(API), [this](std::optional<std::vector<CountryViewModel>> rows) {
        // An unset result is kept as unset while the picker gets an empty list, which lets the
        // next focus on the field ask again.
        countryViewModels = std::move(rows);
        bindPickerRows(countryTextField, countryViewModels.value_or(std::vector<CountryViewModel> {}),
            [](CountryViewModel const& row) { return row.countryModel.countryName.value_or(""); },
            [this](CountryViewModel const& row) {
                // Name and code must come from the same row: the name is what the field shows, and
                // the code travels with it in the entry.
                addTaxResidencyViewModel->setCountryName(row.countryModel.countryName.value_or(""));
                addTaxResidencyViewModel->setCountryCode(row.countryModel.countryCode.value_or(""));
            });
    });
}

void AddTaxResidencyViewController::taxIdTypeList()
{
    loadReferenceList<TaxIdTypeViewModel>(*this, disposeBag, addTaxResidencyViewModel->activity, addTaxResidencyViewModel->taxIdTypeList(API), [this](std::optional<std::vector<TaxIdTypeViewModel>> rows) {
        taxIdTypeViewModels = std::move(rows);
        bindPickerRows(taxIdTypeTextField, taxIdTypeViewModels.value_or(std::vector<TaxIdTypeViewModel> {}),
            [](TaxIdTypeViewModel const& row) { return row.taxIdTypeModel.description.value_or(""); },
            [this](TaxIdTypeViewModel const& row) {
                addTaxResidencyViewModel->setTaxIdType(row.taxIdTypeModel.description.value_or(""));
                addTaxResidencyViewModel->setTaxIdTypeCpde(row.taxIdTypeModel.value.value_or(""));
            });
    });
}

void AddTaxResidencyViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == countryTextField) {
        // An unset list means no rows were delivered yet, so focusing the field doubles as the
        // retry; a delivered list, even an empty one, is not requested again.
        if (!countryViewModels)
            countryList();
    } else if (&textField == taxIdTypeTextField) {
        if (!taxIdTypeViewModels)
            taxIdTypeList();
    }
}

void AddTaxResidencyViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (&textField == taxIdNumberTextField)
        addTaxResidencyViewModel->setTaxIdNumber(textField.text());
    else
        applyChosenRow(textField);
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
    // Ending the edit first lets textFieldDidEndEditing store a number still being typed; when the
    // helper returns false, the screen stays open.
    if (!endEditingForAction(*view(), *doneButton))
        return;
    // Entry and delegate are copied out so that the completion does not depend on this screen,
    // which may be gone by then. The delegate stays weak, so a page that has left is skipped.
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

}

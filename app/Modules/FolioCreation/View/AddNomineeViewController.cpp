/*
 * Runs the form that adds or edits one nominee. On load the fields are filled from the view
 * model's nominee and then bound to it, so typed text, picker choices and the date wheel all end
 * up in the view model, which sends back rule results, the minor flag and whether Done may be
 * used. A relationship outside the fixed list is shown as "Other" with a second field for the
 * text. Done closes the screen first and then hands the nominee and its share to the nominee page
 * through a weak delegate.
 */
#include "app/Modules/FolioCreation/View/AddNomineeViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/FormAction.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Helper/Extension/UpperCased.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioDataController.h"
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"
#include "app/Modules/FolioCreation/View/LoadReferenceList.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/TextChecks.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Reactive.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace plenwick {

namespace {

constexpr char other[] = "Other";
constexpr char relationshipTooLong[] = "Maximum 20 characters are allowed";

// Compares without regard to ASCII case: "OTHER" matches, "Others" fails on its length of 6
// against 5. The casts are needed because `std::tolower` is undefined for negative char values, as
// in non-ASCII text.
bool isOther(std::string const& entry)
{
    return entry.size() == sizeof(other) - 1
        && std::equal(entry.begin(), entry.end(), other, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}

AddNomineeViewController::AddNomineeViewController()
    : datePicker(std::make_shared<ui::DatePicker>())
    , API(std::make_shared<CreateFolioDataController>())
{
}

AddNomineeViewController::~AddNomineeViewController() = default;

// The order matters: the view model must exist before anything binds to it, and `setUpUI` hides
// the optional fields before `updateAndBindViews` may show the relationship field again.
void AddNomineeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Without a view model set beforehand, the form starts on a new, empty nominee.
    if (!addNomineeViewModel)
        addNomineeViewModel = std::make_shared<AddNomineeViewModel>(std::nullopt);
    overlayWhileBusy(addNomineeViewModel->activity).disposed(disposeBag);
    setUpUI();
    updateAndBindViews();
    countryList();
}

void AddNomineeViewController::setUpUI()
{
    // Must be set before the two hide/show methods run further down, since both call
    // `formRows_->update()`.
    formRows_.emplace(*formScrollView, std::vector<ui::View*> { nomineeNameField, proportionField, dobField, relationWithApplicantField,
        relationshipInputField, guardianNameField, addressHeaderLabel, addressLine1Field, addressLine2Field, countryField, stateField,
        cityField, postalCodeField });
    auto self = selfAs<AddNomineeViewController>();
    for (auto* field : { relationWithApplicantField.get(), countryField.get(), dobField.get(), cityField.get(), stateField.get(), nomineeNameField.get(),
             guardianNameField.get(), relationshipInputField.get() }) {
        if (field)
            field->delegate = self;
    }
    fieldPicker(countryField);
    bindPickerRows(relationWithApplicantField, std::vector<std::string>(relationshipArray.begin(), relationshipArray.end()),
        [](std::string const& entry) { return entry; }, [this](std::string const& entry) { relationshipSelected(entry); });
    dobField->inputView = datePicker;
    // Starts in the adult layout; the `isMinorNominee` subscription switches it when the nominee
    // is a minor.
    setUpUIForGuardianDetails(false);
    navTitleLabel->setText(store::localizedString(isEditNominee ? "Edit Nominee" : "Add Nominee"));
    setRelationshipInputView(false);
}

void AddNomineeViewController::setRelationshipInputView(bool showInputView)
{
    relationshipInputField->setHidden(!showInputView);
    relationshipInputField->setNeedsLayout();
    relationshipInputField->setNeedsDisplay();
    formRows_->update();
}

// A minor's form uses the same address fields for the guardian, so only the guardian name field
// and the heading change.
void AddNomineeViewController::setUpUIForGuardianDetails(bool isGuardian)
{
    guardianNameField->setHidden(!isGuardian);
    guardianNameField->setNeedsDisplay();
    formRows_->update();
    addressHeaderLabel->setText(store::localizedString(isGuardian ? "Address Details of Nominee's Guardian" : "Address Details of Nominee"));
}

// Fills the fields before `dataBinding`, which takes the current texts of the date, relationship
// and country as starting values. Binding first would start those three from blank fields.
void AddNomineeViewController::updateAndBindViews()
{
    auto const& record = addNomineeViewModel->nomineeModel;
    auto fill = [](CustomTextField* field, std::optional<std::string> const& value) {
        if (field)
            field->setText(value.value_or(""));
    };
    fill(nomineeNameField, record.nomineeName);
    // A share of 25 shows as "25"; an unset share leaves the field blank instead of showing 0.
    fill(proportionField, record.percentage ? std::optional(std::to_string(*record.percentage)) : std::nullopt);
    fill(dobField, record.dob);
    // Relationships are stored in upper case by this screen, so the text is capitalized before it
    // is shown and compared with the list.
    auto relation = capitalized(record.nomineeRelation.value_or(""));
    fill(relationWithApplicantField, relation);
    if (auto const& place = record.nomineeAddress) {
        fill(addressLine1Field, place->addressLine1);
        fill(addressLine2Field, place->addressLine2);
        fill(countryField, place->country);
        fill(stateField, place->state);
        fill(cityField, place->city);
        fill(postalCodeField, place->pinCode);
    }
    // The comparison is exact and case-sensitive. A relationship not in the list, for example
    // "Cousin" if the list lacks it, shows "Other" in the picker field and "Cousin" in the text
    // field.
    bool listed = std::any_of(relationshipArray.begin(), relationshipArray.end(), [&](char const* entry) { return relation == entry; });
    if (!relation.empty() && !listed) {
        fill(relationWithApplicantField, std::string(other));
        fill(relationshipInputField, relation);
        setRelationshipInputView(true);
    }
    dataBinding();
}

void AddNomineeViewController::dataBinding()
{
    // A missing field counts as an empty text, so binding still works without it.
    auto text = [](CustomTextField* field) { return field ? rx::Observable<std::string>(field->rx().text()) : rx::just(std::string()); };
    auto current = [](CustomTextField* field) { return field ? field->text() : std::string(); };
    // When the picker shows "Other" and a text was filled in, the text is what the view model must
    // start from; otherwise editing a nominee would replace its relationship with "Other".
    auto shownRelation = current(relationWithApplicantField);
    if (shownRelation == other && !current(relationshipInputField).empty())
        shownRelation = current(relationshipInputField);
    // Typed fields are passed as live text streams. Date, relationship and country are passed as
    // variables holding the present text, and later choices are set on them by this controller.
    addNomineeViewModel->bind({ text(nomineeNameField), text(proportionField), rx::Variable<std::string>(current(dobField)),
                                  rx::Variable<std::string>(shownRelation), text(addressLine1Field), text(addressLine2Field),
                                  rx::Variable<std::string>(current(countryField)), text(stateField), text(cityField),
                                  text(postalCodeField), text(guardianNameField) },
        Validation::sharedValidationService());
    bindProperties();
    subscribeProperties();
}

// The relationship's rule result appears under the free-text field, not under the picker field.
void AddNomineeViewController::bindProperties()
{
    auto& vm = *addNomineeViewModel;
    showRuleResults(vm.validatedNomineeName, nomineeNameField, disposeBag);
    showRuleResults(vm.validatedProportion, proportionField, disposeBag);
    showRuleResults(vm.validatedAddressLine1, addressLine1Field, disposeBag);
    showRuleResults(vm.validatedState, stateField, disposeBag);
    showRuleResults(vm.validatedCity, cityField, disposeBag);
    showRuleResults(vm.validatedPinCode, postalCodeField, disposeBag);
    showRuleResults(vm.validatedGuardianName, guardianNameField, disposeBag);
    showRuleResults(vm.validatedRelationship, relationshipInputField, disposeBag);
}

// Carries view model changes back to the screen, so a chosen country or date reaches its field
// through here. The callbacks use `this`, and their subscriptions are held in the controller's
// dispose bag.
void AddNomineeViewController::subscribeProperties()
{
    auto& vm = *addNomineeViewModel;
    vm.countryName->subscribe([this](std::string const& name) {
        countryField->setText(name);
    }).disposed(disposeBag);
    vm.dob->subscribe([this](std::string const& date) {
        dobField->setText(capitalized(date));
    }).disposed(disposeBag);
    vm.isMinorNominee.subscribe([this](bool minor) { setUpUIForGuardianDetails(minor); }).disposed(disposeBag);
    vm.allValuesValid->subscribe([this](bool valid) {
        setEnabledLook(*doneButton, valid);
    }).disposed(disposeBag);
}

// Loads the countries and binds them as picker rows. Without rows the picker is bound to an empty
// list and `countryViewModels` stays unset, which lets the next tap on the field load again.
void AddNomineeViewController::countryList()
{
    loadReferenceList<CountryViewModel>(*this, disposeBag, addNomineeViewModel->activity, addNomineeViewModel->countryList(API), [this](std::optional<std::vector<CountryViewModel>> rows) {
        countryViewModels = std::move(rows);
        bindPickerRows(countryField, countryViewModels.value_or(std::vector<CountryViewModel> {}),
            [](CountryViewModel const& row) { return row.countryModel.countryName.value_or(""); },
            [this](CountryViewModel const& row) {
                auto& vm = *addNomineeViewModel;
                // The name goes to the shown value and the code straight into the nominee's
                // address, because a save sends the code alone. With no address in the model the
                // code is not kept.
                vm.countryName->setValue(row.countryModel.countryName.value_or(""));
                if (vm.nomineeModel.nomineeAddress)
                    vm.nomineeModel.nomineeAddress->countryCode = row.countryModel.countryCode;
            });
    });
}

void AddNomineeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == countryField) {
        // Loads again only when no list was delivered; a list that arrived empty counts as loaded.
        if (!countryViewModels)
            countryList();
    } else if (&textField == dobField) {
        dobDidBeginEditing();
    }
}

// Prepares the date wheel each time the field is entered. A text that does not parse as
// "dd-MMM-yyyy", such as "1/2/2010", leaves the wheel's date as it was.
void AddNomineeViewController::dobDidBeginEditing()
{
    datePicker->datePickerMode = ui::DatePickerMode::Date;
    // A birth date after today would count as a minor's, so the wheel stops at today each time.
    datePicker->setMaximumDate(dispatch::MainQueue::main().now());
    if (dobField->text().empty())
        return;
    if (auto date = DateFormatter("dd-MMM-yyyy").dateFrom(dobField->text()))
        datePicker->setDate(*date, false);
}

void AddNomineeViewController::textFieldDidEndEditing(ui::TextField& textField)
{
    if (&textField == dobField) {
        // The wheel always holds some date, so it is taken only when the user chose it. Otherwise
        // entering and leaving the field would set a birth date nobody picked.
        if (textField.isWheelChosen())
            addNomineeViewModel->dob->setValue(AddNomineeViewModel::dateToString(datePicker->date()));
    } else if (&textField == countryField || &textField == relationWithApplicantField) {
        applyChosenRow(textField);
    } else if (&textField == relationshipInputField) {
        // The typed relationship is stored when editing ends, in upper case like a listed one.
        addNomineeViewModel->relationship->setValue(upperCased(textField.text()));
    }
}

// A listed entry is stored at once and clears any earlier typed text, so an old free-text
// relationship cannot linger in the hidden field.
void AddNomineeViewController::relationshipSelected(std::string const& entry)
{
    auto& vm = *addNomineeViewModel;
    if (!isOther(entry)) {
        setRelationshipInputView(false);
        vm.relationship->setValue(upperCased(entry));
        relationWithApplicantField->setText(entry);
        relationshipInputField->setText("");
    } else {
        setRelationshipInputView(true);
        // "Other" is not itself a relationship: the value is emptied until a text is typed, so the
        // previous choice does not remain.
        vm.relationship->setValue("");
        // Writes the constant and not `entry`, so the field has the exact spelling that
        // `dataBinding` compares against, whatever the entry's case.
        relationWithApplicantField->setText(other);
    }
}

// Checks edits in the name-like fields; other fields accept any edit. For the relationship text it
// also updates the length warning, but the warning does not decide the result:
// `acceptsNameReplacement` does.
bool AddNomineeViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString)
{
    if (&textField != nomineeNameField && &textField != guardianNameField && &textField != cityField && &textField != stateField
        && &textField != relationshipInputField)
        return true;
    if (&textField == relationshipInputField) {
        auto* field = relationshipInputField.get();
        auto const& current = field->text();
        // Start and length are clamped to the text, since `substr` throws when the start lies past
        // the end.
        auto start = std::min(range.location, current.size());
        auto replaced = current.substr(start, std::min(range.length, current.size() - start));
        // Length after the edit: with 18 characters, replacing 2 by 5 gives 18 + 5 - 2 = 21, over
        // a limit of 20. Adding before subtracting keeps the unsigned sum from wrapping.
        auto newLength = textChecks::length(current) + textChecks::length(replacementString) - textChecks::length(replaced);
        // A `numberOfCharacters` of 0 means no limit here.
        if (field->numberOfCharacters != 0 && newLength > static_cast<size_t>(field->numberOfCharacters)) {
            field->warningLabel->setText(store::localizedString(relationshipTooLong));
            field->warningLabel->setTextColor(ValidationColors::errorColor);
        } else {
            field->warningLabel->setText("");
            field->warningLabel->setTextColor(AppColors::blue);
        }
    }
    return acceptsNameReplacement(replacementString);
}

void AddNomineeViewController::doneAction()
{
    // Runs before anything is read, and a false result leaves the screen open with nothing handed
    // back.
    if (!endEditingForAction(*view(), *doneButton))
        return;
    // The closure gets its own copies instead of `this`, because it runs after the screen has
    // closed, when the controller may be gone.
    auto delegate = addNomineeDelegate;
    auto viewModel = addNomineeViewModel;
    int share = 0;
    auto const& text = proportionField->text();
    // Reads the leading whole number: "25" gives 25 and "12.5" gives 12. An empty, non-numeric or
    // too large text leaves the share at 0, as the error result is not looked at.
    std::from_chars(text.data(), text.data() + text.size(), share);
    dismiss(true, [delegate, viewModel, share] {
        // The delegate is weak, so if the nominee page no longer exists the nominee is dropped
        // quietly.
        auto page = delegate.lock();
        if (page && viewModel)
            page->nomineeAdded(viewModel->nomineeModel, share);
    });
}

// Closes without calling the delegate, so the nominee page hears nothing of a cancelled form.
void AddNomineeViewController::cancelAction()
{
    dismiss(true);
}

}

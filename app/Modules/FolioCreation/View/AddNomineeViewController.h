// AddNomineeViewController.h - the modal form of one nominee, with a guardian for a minor.
#pragma once

#include "app/CustomViews/CollapsingRows.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/View/AddNominee.h"
#include "app/Modules/FolioCreation/ViewModel/AddNomineeViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class DatePicker;
class ScrollView;
}

namespace plenwick {

class CreateFolioAPI;
class CustomTextField;
class GridHeadingLabel;
class NavTitleLabel;

/// The nominee page sets `addNomineeViewModel` (with its share limit), `isEditNominee` and
/// `addNomineeDelegate` before the view loads. The view model holds the record and its rules;
/// this screen fills the fields, runs the wheels, filters the name-like fields and, on Done,
/// hands the record and its share back after it has closed.
class AddNomineeViewController : public ui::ViewController,
                                 public ui::TextFieldDelegate,
                                 public ToastMessage {
public:
    AddNomineeViewController();
    ~AddNomineeViewController() override;

    ui::Outlet<NavTitleLabel> navTitleLabel { this, "navTitleLabel" };
    ui::Outlet<ui::ScrollView> formScrollView { this, "formScrollView" };
    ui::Outlet<CustomTextField> nomineeNameField { this, "nomineeNameField" };
    ui::Outlet<CustomTextField> proportionField { this, "proportionField" };
    ui::Outlet<CustomTextField> dobField { this, "dobField" };
    ui::Outlet<CustomTextField> relationWithApplicantField { this, "relationWithApplicantField" };
    ui::Outlet<CustomTextField> relationshipInputField { this, "relationshipInputField" };
    ui::Outlet<CustomTextField> guardianNameField { this, "guardianNameField" };
    ui::Outlet<GridHeadingLabel> addressHeaderLabel { this, "addressHeaderLabel" };
    ui::Outlet<CustomTextField> addressLine1Field { this, "addressLine1Field" };
    ui::Outlet<CustomTextField> addressLine2Field { this, "addressLine2Field" };
    ui::Outlet<CustomTextField> countryField { this, "countryField" };
    ui::Outlet<CustomTextField> stateField { this, "stateField" };
    ui::Outlet<CustomTextField> cityField { this, "cityField" };
    ui::Outlet<CustomTextField> postalCodeField { this, "postalCodeField" };
    ui::Outlet<ui::Button> doneButton { this, "doneButton" };

    std::weak_ptr<AddNominee> addNomineeDelegate;
    std::shared_ptr<AddNomineeViewModel> addNomineeViewModel;
    bool isEditNominee = false;
    std::shared_ptr<ui::DatePicker> const datePicker;
    std::optional<std::vector<CountryViewModel>> countryViewModels;
    static constexpr std::array<char const*, 8> relationshipArray { "Father", "Mother", "Brother", "Sister", "Spouse", "Son",
        "Daughter", "Other" };
    /// The country list's source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    void viewDidLoad() override;

    void doneAction();
    void cancelAction();

    bool textFieldShouldBeginEditing(ui::TextField&) override { return true; }
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    void setUpUI();
    void setRelationshipInputView(bool showInputView);
    void setUpUIForGuardianDetails(bool isGuardian);
    void updateAndBindViews();
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    void countryList();
    void dobDidBeginEditing();
    /// "Other" opens the field for a relation of the investor's own words.
    void relationshipSelected(std::string const& entry);

    /// The form's fields and heading; the address follows the last field shown.
    std::optional<CollapsingRows> formRows_;
};

}

// AddTaxResidencyViewController.h - the modal form of one tax residency outside India.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/View/AddTaxResidency.h"
#include "app/Modules/FolioCreation/ViewModel/AddTaxResidencyViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class CreateFolioAPI;
class CustomTextField;
class NavTitleLabel;

/// The page sets `addTaxResidencyViewModel`, `isEditTaxResidency` and `addTaxResidencyDelegate`
/// before the view loads. Country and type come from server lists (never India, "US" or "CA"),
/// taken when their field ends editing; the number when its field ends editing, which Done
/// ends first. Done is enabled while all three are given.
class AddTaxResidencyViewController : public ui::ViewController,
                                      public ui::TextFieldDelegate,
                                      public ToastMessage {
public:
    AddTaxResidencyViewController();
    ~AddTaxResidencyViewController() override;

    ui::Outlet<NavTitleLabel> headerLabel { this, "headerLabel" };
    ui::Outlet<ui::Button> doneButton { this, "doneButton" };
    ui::Outlet<CustomTextField> countryTextField { this, "countryTextField" };
    ui::Outlet<CustomTextField> taxIdTypeTextField { this, "taxIdTypeTextField" };
    ui::Outlet<CustomTextField> taxIdNumberTextField { this, "taxIdNumberTextField" };
    std::shared_ptr<AddTaxResidencyViewModel> addTaxResidencyViewModel;
    std::weak_ptr<AddTaxResidency> addTaxResidencyDelegate;
    bool isEditTaxResidency = false;
    std::optional<std::vector<CountryViewModel>> countryViewModels;
    std::optional<std::vector<TaxIdTypeViewModel>> taxIdTypeViewModels;
    /// The lists' source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void doneAction();
    void cancelAction();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void countryList();
    void taxIdTypeList();
    void updateSubViews();
};

}

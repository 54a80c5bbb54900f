// FatcaDetailViewController.h - the folio wizard's second page: PEP declaration, country and
// city of birth, address type.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/ViewModel/FatcaDetailsViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

struct CreateFolioModel;
class BalckTextButton;
class CreateFolioAPI;
class CustomTextField;

/// The container sets (once) `fatcaDetailViewModel` before the view loads. The
/// city takes letters and single spaces only; country and address type come from server lists,
/// taken when their field ends editing.
class FatcaDetailViewController : public ui::ViewController,
                                  public ui::TextFieldDelegate,
                                  public ToastMessage,
                                  public WizardPage<CreateFolioModel> {
public:
    FatcaDetailViewController();
    ~FatcaDetailViewController() override;

    ui::Outlet<BalckTextButton> politicallyExposedButton { this, "politicallyExposedButton" };
    ui::Outlet<BalckTextButton> relatedToPoliticallyExposedButton { this, "relatedToPoliticallyExposedButton" };
    ui::Outlet<BalckTextButton> noneButton { this, "noneButton" };
    ui::Outlet<CustomTextField> countryTextField { this, "countryTextField" };
    ui::Outlet<CustomTextField> cityTextField { this, "cityTextField" };
    ui::Outlet<CustomTextField> addressTextField { this, "addressTextField" };
    std::shared_ptr<FatcaDetailsViewModel> fatcaDetailViewModel;
    std::optional<std::vector<CountryViewModel>> countryViewModels;
    std::optional<std::vector<AddressTypeViewModel>> addressTypeViewModels;
    /// The lists' source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    /// The FATCA page: its view model from the folio's FATCA part, once.
    void prepare(CreateFolioModel const& request) override;
    void collect(CreateFolioModel& request) override;
    rx::Observable<bool> validity() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void updateSubViews();
    void pepAction(ui::Button* sender);

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    /// Tells the wizard through the contract's stream.
    void tellValidity(bool valid);
    void countryList();
    void addressTypeList();

    rx::Variable<bool> validity_ { false };
};

}

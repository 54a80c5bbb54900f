// FolioUpdateKycViewController.h - the investor updates a folio's supplementary KYC values.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/Model/IncomeSlabModel.h"
#include "app/Modules/FolioCreation/Model/OccupationModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class DatePicker;
}

namespace plenwick {

class BalckTextButton;
class BlueButton;
class CustomTextField;
class FolioUpdateKycViewModel;
class KYCUpdate;

/// Occupation and income slab picked from the server's lists, or a net worth with its date
/// instead of the income, and the political exposure chosen with three buttons. The form
/// opens with the folio's saved values; Save, enabled only while the view model finds the form
/// complete, sends what it holds and, once accepted, tells `kycDelegate` and leaves. The opener
/// sets `folioNumber` and `kycDelegate`.
class FolioUpdateKycViewController : public ui::ViewController,
                                     public ui::TextFieldDelegate,
                                     public ToastMessage {
public:
    FolioUpdateKycViewController();
    ~FolioUpdateKycViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> occupationField { this, "occupationField" };
    ui::Outlet<CustomTextField> grossAnnualIncomeField { this, "grossAnnualIncomeField" };
    ui::Outlet<CustomTextField> netWorthField { this, "netWorthField" };
    ui::Outlet<CustomTextField> netWorthDateField { this, "netWorthDateField" };
    ui::Outlet<BalckTextButton> politicallyExposedButton { this, "politicallyExposedButton" };
    ui::Outlet<BalckTextButton> relatedToPoliticallyExposedButton { this, "relatedToPoliticallyExposedButton" };
    ui::Outlet<BalckTextButton> noneButton { this, "noneButton" };
    ui::Outlet<BlueButton> saveButton { this, "saveButton" };

    std::shared_ptr<ui::DatePicker> datePicker;
    rx::DisposeBag disposeBag;
    std::string folioNumber;
    std::shared_ptr<FolioUpdateKycViewModel> folioUpdateKycViewModel;
    std::weak_ptr<KYCUpdate> kycDelegate;
    std::optional<std::vector<IncomeSlabViewModel>> incomeSlabViewModels;
    std::optional<std::vector<OccupationViewModel>> occupationViewModels;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    /// Shows the view model's values and selects the button of its political status.
    void updateSubViews();
    /// Dates only, from a year ago; up to now while the field is empty, else opened on its date.
    void dobDidBeginEditing();
    void pepAction(ui::Button* sender);
    void backTapped();
    /// Sends what the form shows: the field being edited ends its editing first. Sends nothing
    /// while the form is then incomplete (an update without an income or a net worth would erase
    /// the saved one), and the fields keep what was typed.
    void saveAction();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;

private:
    void occupationList();
    void annualIncomeSlabList();
    void completeFatcaDetails();
};

}

// IncomeDetailsViewController.h - the folio wizard's first page: tax status, occupation, and an
// income slab or a net worth with its date.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/ViewModel/IncomeDetailViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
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

struct CreateFolioModel;
class CreateFolioAPI;
class CustomTextField;

/// The container sets `incomeDetailViewModel` and `taxStatusFilter` before the view loads. The three lists load with the view; a list still absent loads again when its field is
/// focused. A choice is taken from the wheel when its field ends editing.
class IncomeDetailsViewController : public ui::ViewController,
                                    public ui::TextFieldDelegate,
                                    public ToastMessage,
                                    public WizardPage<CreateFolioModel> {
public:
    IncomeDetailsViewController();
    ~IncomeDetailsViewController() override;

    ui::Outlet<CustomTextField> taxStatusField { this, "taxStatusField" };
    ui::Outlet<CustomTextField> occupationField { this, "occupationField" };
    ui::Outlet<CustomTextField> grossAnnualIncomeField { this, "grossAnnualIncomeField" };
    ui::Outlet<CustomTextField> netWorthField { this, "netWorthField" };
    ui::Outlet<CustomTextField> netWorthDateField { this, "netWorthDateField" };
    std::shared_ptr<ui::DatePicker> const datePicker;
    /// "MINOR" or "ADULT".
    std::string taxStatusFilter;
    std::shared_ptr<IncomeDetailViewModel> incomeDetailViewModel;
    std::optional<std::vector<TaxStatusViewModel>> taxStatusViewModels;
    std::optional<std::vector<IncomeSlabViewModel>> incomeSlabViewModels;
    std::optional<std::vector<OccupationViewModel>> occupationViewModels;
    /// The lists' source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    /// The income page: its view model from the folio's income part, once.
    void prepare(CreateFolioModel const& request) override;
    void collect(CreateFolioModel& request) override;
    rx::Observable<bool> validity() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void taxStatusList();
    void occupationList();
    void annualIncomeSlabList();
    void updateSubViews();
    void dobDidBeginEditing();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    /// Tells the wizard through the contract's stream.
    void tellValidity(bool valid);
    void showNetWorthWarning();

    rx::Variable<bool> validity_ { false };
};

}

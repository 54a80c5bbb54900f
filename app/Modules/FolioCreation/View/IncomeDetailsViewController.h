// IncomeDetailsViewController.h - the folio wizard's first page: tax status, occupation, and an
// income slab or a net worth with its date.
#pragma once

#include "app/Helper/Enums/PickerType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/ViewModel/IncomeDetailViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/PickerView.h"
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

class CreateFolioAPI;
class CustomTextField;
class NextValidationProtocol;

/// The container sets `incomeDetailViewModel`, `taxStatusFilter` and `delegate` before the view
/// loads. The three lists load with the view; a list still absent loads again when its field is
/// focused. A choice is taken from the wheel when its field ends editing.
class IncomeDetailsViewController : public ui::ViewController,
                                    public ui::TextFieldDelegate,
                                    public ui::PickerViewDataSource,
                                    public ui::PickerViewDelegate,
                                    public ToastMessage {
public:
    IncomeDetailsViewController();
    ~IncomeDetailsViewController() override;

    CustomTextField* taxStatusField = nullptr;
    CustomTextField* occupationField = nullptr;
    CustomTextField* grossAnnualIncomeField = nullptr;
    CustomTextField* netWorthField = nullptr;
    CustomTextField* netWorthDateField = nullptr;
    std::shared_ptr<ui::PickerView> const pickerView;
    std::shared_ptr<ui::DatePicker> const datePicker;
    PickerType pickerType = PickerType::none;
    /// "MINOR" or "ADULT".
    std::string taxStatusFilter;
    std::weak_ptr<NextValidationProtocol> delegate;
    std::shared_ptr<IncomeDetailViewModel> incomeDetailViewModel;
    std::optional<std::vector<TaxStatusViewModel>> taxStatusViewModels;
    std::optional<std::vector<IncomeSlabViewModel>> incomeSlabViewModels;
    std::optional<std::vector<OccupationViewModel>> occupationViewModels;
    /// The lists' source; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void taxStatusList();
    void occupationList();
    void annualIncomeSlabList();
    void updateSubViews();
    void dobDidBeginEditing();
    void pickerViewDidSelectRow();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    int numberOfComponents(ui::PickerView&) override;
    int numberOfRowsInComponent(ui::PickerView&, int component) override;
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int forComponent) override;

    rx::DisposeBag disposeBag;

private:
    void showNetWorthWarning();
};

}

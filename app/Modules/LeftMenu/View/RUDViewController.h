// RUDViewController.h - the unclaimed redemption and dividend entry screen of the side menu.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/StatementsPickerType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/ViewModel/RUDViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class StatementsAPI;

/// One folio, then one of its schemes (or "All Schemes"), then the unclaimed amounts of both.
/// Both fields share one picker; each opens by itself when its list arrives. Choosing a folio
/// clears the scheme before its schemes are asked for. Opened by the side menu.
class RUDViewController : public ui::ViewController,
                          public ui::TextFieldDelegate,
                          public CustomPickerViewDelegate,
                          public ToastMessage {
public:
    RUDViewController();
    ~RUDViewController() override;

    ui::Outlet<CustomTextField> folioNumberTextField { this, "folioNumberTextField" };
    ui::Outlet<CustomTextField> schemeNameTextField { this, "schemeNameTextField" };

    std::vector<SchemeNamesViewModel> schemeNamesViewModel;
    std::vector<ActiveFoliosViewModel> folioNumbersViewModel;
    StatementsPickerType pickerType = StatementsPickerType::none;
    RUDViewModel viewModel;
    std::shared_ptr<CustomPickerView> const pickerView;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<StatementsAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// Submit: the detail of the chosen folio and scheme, or a warning without a scheme.
    virtual void doneButtonAction();
    virtual void backButtonTapped();
    /// The picker's Done: takes the selected row of whichever list the picker shows.
    virtual void pickerDoneButtonAction();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

    rx::DisposeBag disposeBag;

private:
    void setupPicker();
    void getActiveFoliosList();
    void getSchemeNames();
    void reloadPickerComponents();
    void showDetailController();
    void clearSchemes();
};

}

// RUDViewController.h - the unclaimed redemption and dividend entry screen of the side menu.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LeftMenu/ViewModel/RUDViewModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

class CustomTextField;
class StatementsAPI;

/// One folio, then one of its schemes (or "All Schemes"), then the unclaimed amounts of both.
/// Each field has its own picker and opens by itself when its list arrives. Choosing a folio
/// clears the scheme before its schemes are asked for. Opened by the side menu.
class RUDViewController : public ui::ViewController, public ShowsFloatingButton,
                          public ui::TextFieldDelegate,
                          public ToastMessage {
public:
    RUDViewController();
    ~RUDViewController() override;

    ui::Outlet<CustomTextField> folioNumberTextField { this, "folioNumberTextField" };
    ui::Outlet<CustomTextField> schemeNameTextField { this, "schemeNameTextField" };

    std::vector<SchemeNamesViewModel> schemeNamesViewModel;
    std::vector<ActiveFoliosViewModel> folioNumbersViewModel;
    RUDViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<StatementsAPI> API;

    void viewDidLoad() override;

    /// Submit: the detail of the chosen folio and scheme, or a warning without a scheme.
    virtual void doneButtonAction();
    virtual void backButtonTapped();
    /// The Done of `field`'s wheel: takes the row it shows.
    virtual void pickerDoneButtonAction(ui::TextField* field);

    void textFieldDidBeginEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void setupPicker();
    void getActiveFoliosList();
    void getSchemeNames();
    /// A field whose list is empty closes again, saying so.
    void closeEmptyPicker(ui::TextField& textField);
    void folioSelected(ActiveFoliosViewModel const& row);
    void schemeSelected(SchemeNamesViewModel const& row);
    void showDetailController();
    void clearSchemes();
};

}

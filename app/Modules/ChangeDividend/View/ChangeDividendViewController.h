// ChangeDividendViewController.h - the change of a scheme's dividend option.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioViewModel.h"
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class BlueContentLabel;
class BluishTextButton;
class ChangeDividendViewModel;
class ChangeDividentAPI;
class CustomTextField;

/// The investor picks a folio and one of its schemes; the screen shows the scheme's current
/// option and selects the other one, which Submit asks for after the terms and a
/// confirmation. The radios only show the choice: no tap changes them.
class ChangeDividendViewController : public ui::ViewController,
                                     public ui::TextFieldDelegate,
                                     public ToastMessage {
public:
    ChangeDividendViewController();
    ~ChangeDividendViewController() override;

    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<CustomTextField> schemeTextField { this, "schemeTextField" };
    ui::Outlet<ui::Button> reinvestButton { this, "reinvestButton" };
    ui::Outlet<ui::Button> payoutButton { this, "payoutButton" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Label> currentDividendInfoLabel { this, "currentDividendInfoLabel" };

    /// Set by `initViewModel` before the screen loads, or made without a pre-fill when it loads.
    std::shared_ptr<ChangeDividendViewModel> viewModel;
    std::vector<MyFolioCellViewModel> folioViewModels;
    std::vector<FoliosSchemesModel> schemeListModel;
    /// Where the three calls go.
    std::shared_ptr<ChangeDividentAPI> API;

    /// The chooser's pre-fill: {"folioNumber", "schemeCode"}.
    void initViewModel(std::optional<Dict> const& modelObj);
    void setupFolioPicker();
    /// The folio field's Done.
    void folioSelected();
    /// Takes the picker's row as the folio and loads its schemes.
    void folioSelection();
    /// The scheme field's Done; with a pre-fill, the scheme of the pre-filled code.
    void schemeSelected();
    void schemeChosen(FoliosSchemesModel const& scheme);
    void resignKeyBoard();
    void openSchemeList();
    void listButtonTapped();
    void textFielfNextTapped();
    void updateValidationView(std::optional<std::vector<FoliosSchemesModel>> const& schemeValueViewMode);
    void submitConfermationAlert();
    void transactionSuccessfullAlert();
    void backButtonClicked();
    void submitButtonClicked();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void agreeButtonClicked();

private:
    void dataBinding();
    void fetchFolioList();
    void schemeValues();
    void submitToServer();
    void setRadioButtons();
    // The current option's line, hidden while it has none.
    void showCurrentDividend(std::optional<ui::AttributedString> text);

public:
    rx::DisposeBag disposeBag;
};

}

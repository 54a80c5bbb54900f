// FolioOptionViewController.h - the first screen of a purchase or a SIP: which folio.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Shell/CancelAction.h"
#include "app/Shell/HomeAction.h"
#include "app/Shell/TabInitializer.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class BlueButton;
class CustomPickerView;
class CustomTextField;
class FolioOptionViewModel;
class MakeTransactionAPI;
struct CreateFolioModel;

/// The investor picks one of their folios (or starts a new folio), then Proceed opens the
/// purchase or the SIP wizard with the request, its folio set to the field's. When the folio
/// list arrives its first row replaces a preset folio, unless the transaction is a saved one.
class FolioOptionViewController : public ui::ViewController,
                                  public CustomPickerViewDelegate,
                                  public ui::TextFieldDelegate,
                                  public CancelAction,
                                  public HomeAction,
                                  public TabInitializer,
                                  public ToastMessage {
public:
    FolioOptionViewController();
    ~FolioOptionViewController() override;

    ui::Outlet<BlueButton> proceedButton { this, "proceedButton" };
    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };
    ui::Outlet<ui::Button> selfButton { this, "selfButton" };
    ui::Outlet<ui::Button> minorButton { this, "minorButton" };
    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::View> orView { this, "orView" };
    ui::Outlet<ui::View> newFolioCreationView { this, "newFolioCreationView" };
    std::shared_ptr<FolioOptionViewModel> viewModel;
    std::vector<FolioViewModel> folioViewModels;
    std::shared_ptr<CustomPickerView> const pickerView;
    rx::DisposeBag disposeBag;
    bool isMinor = false;
    /// purchase or sip, set by the opener.
    std::optional<TransactType> transactType;
    bool isSavedTransaction = false;
    /// Where the folio list comes from.
    std::shared_ptr<MakeTransactionAPI> API;

    void viewDidLoad() override;

    void proceedAction();
    void proceedWithNewFolioAction();
    void selfMinorAction(ui::Button* sender);
    void cancelAction();
    void homeAction();
    /// The picker's Done.
    void folioSelected();

    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;

    void setUpView();
    void setupTitle();
    void dataBinding();
    void fetchFolioList();
    void folioSelection();
    void folioCreaionView(std::optional<CreateFolioModel> createFolio);
};

}

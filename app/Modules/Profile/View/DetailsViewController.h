// DetailsViewController.h - one list of a folio: payout banks, nominees, unclaimed-amount schemes,
// one-time mandates or joint holders.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/DetailsType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/FolioCreation/Model/PayoutMechanismModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeViewModel.h"
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankDelegate.h"
#include "app/Modules/Profile/View/FolioDetailCell/RUDViewDelegate.h"
#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"
#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"
#include "app/Modules/Profile/ViewModel/OTMViewModel.h"
#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class CustomPickerView;
class FolioRowCell;
class NavTitleLabel;

/// Shows the list the opener handed over for `detailsType`, and makes no request to fill it.
/// A bank row leads to the IFSC update, or to a change of its payout mechanism chosen in a
/// panel that slides up from the bottom; a scheme row opens its unclaimed amounts. The bank
/// list loads the payout mechanisms as it opens, but only a change tap shows the panel.
class DetailsViewController : public ui::ViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public PayoutBankDelegate,
                              public RUDViewDelegate,
                              public CustomPickerViewDelegate,
                              public ToastMessage {
public:
    /// How far the shown panel's top edge lies above the bottom of the screen.
    static constexpr double pickerPanelHeight = 260;
    static constexpr double pickerAnimationDuration = 0.3;

    DetailsViewController();
    ~DetailsViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<NavTitleLabel> headerLabel { this, "headerLabel" };
    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    /// The header of the scheme list only.
    std::shared_ptr<ui::View> rudHeaderView;
    /// Outside the view tree while hidden.
    std::shared_ptr<ui::View> pickerContainerView;
    ui::Outlet<CustomPickerView> pickerView { this, "pickerView" };

    std::optional<std::vector<BankListCellViewModel>> payoutBankVMS;
    std::optional<std::vector<SchemeViewModel>> investments;
    std::optional<std::vector<ProfileNomineeViewModel>> nominees;
    std::optional<std::vector<OTMViewModel>> otms;
    std::optional<std::vector<JointHolderViewModel>> jointHolders;
    DetailsType detailsType = DetailsType::none;
    rx::DisposeBag disposeBag;
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// Set for the bank and scheme lists.
    std::optional<std::string> folioNumber;
    /// None until a load succeeds.
    std::optional<std::vector<PayoutMechanismViewModel>> payoutMechanismVMs;
    /// The account of the bank whose change button was tapped last.
    std::optional<std::string> bankAccountNumber;
    std::optional<bool> cobmEnabled;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView();
    /// `isAPICalledOnLaod` marks the load as the screen opens, which never shows the panel.
    void payoutMechanismList(bool isAPICalledOnLaod);
    void updatePayoutMechanism(std::string const& folioNumber, std::string const& accountNumber,
        std::string const& payMech);
    void showPickerView();
    void cancelPickerWithAnimation();
    void backAction();
    /// The panel's confirm button: sends the selected mechanism's code for the bank, when the
    /// selected row is one of the list's and the folio and account are known.
    void changeAction();
    void cancelPicker();

    void updateIFSCTapped(std::shared_ptr<BankListModel> const& modelObj) override;
    void chanegPayoutMechanismTapped(std::shared_ptr<BankListModel> const& modelObj) override;
    void viewTapped(std::string const& schemeCode) override;

    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Rows are as tall as their nib lays them out, and a caption-and-value row as its texts need.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

private:
    /// Shows entry `row` of the list in `cell`.
    void fill(ui::TableViewCell& cell, int row);

    double rowHeight_ = 50;
    /// A row of the list's kind, measured for each entry; none for the scheme list.
    std::shared_ptr<FolioRowCell> sizingRow_;
};

}

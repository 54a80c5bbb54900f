// DistributorOptionViewController.h - the wizard page on which the investor says whether the
// investment goes through a distributor, and which.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/EditingMoment.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchDistributorOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ScrollView;
}

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class MakeTransactionAPI;
struct DTPRequestModel;
struct FlexIndexRequestModel;
struct PurchaseRequestModel;
struct STPRequestModel;
struct SipRequestModel;
struct SwitchModel;

/// No, or Yes with an ARN (looked up for the distributor's name and EUINs once it has the
/// right form), an optional sub-broker ARN and code, and an EUIN or the self-declaration.
/// Keeps `viewModel.distributorModel` for the container and tells in `validity()` whether Next
/// may be enabled. With a folio and no saved transaction, it starts from the folio's previous
/// distributor, unless the investor answers before it arrives. Each request holds the progress
/// overlay for itself alone.
class DistributorOptionViewController : public ui::ViewController,
                                        public ui::TextFieldDelegate,
                                        public CustomPickerViewDelegate,
                                        public ToastMessage,
                                        public WizardPage<SwitchModel>,
                                        public WizardPage<PurchaseRequestModel>,
                                        public WizardPage<SipRequestModel>,
                                        public WizardPage<STPRequestModel>,
                                        public WizardPage<DTPRequestModel>,
                                        public WizardPage<FlexIndexRequestModel> {
public:
    DistributorOptionViewController();
    ~DistributorOptionViewController() override;

    ui::Outlet<ui::Button> distributorYesButton { this, "distributorYesButton" };
    ui::Outlet<ui::Button> distributorNoButton { this, "distributorNoButton" };
    ui::Outlet<ui::Button> euinButton { this, "euinButton" };
    ui::Outlet<ui::Button> selfDeclerationButton { this, "selfDeclerationButton" };
    ui::Outlet<ui::Button> selfDeclerationCheckButton { this, "selfDeclerationCheckButton" };
    ui::Outlet<CustomTextField> arnTextField { this, "arnTextField" };
    ui::Outlet<CustomTextField> euinNumberTextField { this, "euinNumberTextField" };
    ui::Outlet<CustomTextField> subBrokerArnTxtField { this, "subBrokerArnTxtField" };
    ui::Outlet<CustomTextField> subBrokerCodeTxtField { this, "subBrokerCodeTxtField" };
    ui::Outlet<ui::View> euinOptionView { this, "euinOptionView" };
    ui::Outlet<ui::View> selfDeclerationView { this, "selfDeclerationView" };
    ui::Outlet<ui::ImageView> downArrow { this, "downArrow" };
    /// The page scrolls as far as its shown parts reach.
    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };

    std::shared_ptr<SwitchDistributorOptionViewModel> viewModel;
    /// The EUIN picker's rows.
    std::vector<EuinViewModel> const& euinViewModels() const { return euinViewModels_; }
    /// Stores the rows; a non-empty list on a new transaction opens the EUIN field's picker,
    /// unless a field took the editing since the list was `asked` for.
    void setEuinViewModels(std::vector<EuinViewModel> rows, EditingMoment const& asked);
    std::shared_ptr<CustomPickerView> const pickerView;
    /// The last validity reported.
    bool isValid = false;
    /// Set by purchase and SIP: the chosen folio, whose previous distributor fills the page.
    std::optional<std::string> folioNumber;
    bool isSavedTransaction = false;
    /// Where the lookups go.
    std::shared_ptr<MakeTransactionAPI> API;

    /// Gives the page its view model, from the request's distributor (none for a new one).
    void initViewModel(std::optional<DistributorModel> distributorModel);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// A switch's distributor page: the request's distributor, once.
    void prepare(SwitchModel const& request) override;
    void collect(SwitchModel& request) override;
    /// A purchase's or SIP's distributor page also knows the folio, for its previous distributor.
    void prepare(PurchaseRequestModel const& request) override;
    void collect(PurchaseRequestModel& request) override;
    void prepare(SipRequestModel const& request) override;
    void collect(SipRequestModel& request) override;
    void prepare(STPRequestModel const& request) override;
    void collect(STPRequestModel& request) override;
    void prepare(DTPRequestModel const& request) override;
    void collect(DTPRequestModel& request) override;
    void prepare(FlexIndexRequestModel const& request) override;
    void collect(FlexIndexRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void setUpView();
    /// Shows the view model's values and looks up the ARNs they hold.
    void updateFieldData();
    /// Yes or No.
    void distributorSelectionTapped(ui::Button* sender);
    /// The EUIN or the self-declaration option.
    void euinOptionTapped(ui::Button* sender);
    void selfDeclerationCheckTapped();
    void setSelectedEUINNumber(int selectedRow);
    /// The EUIN toolbar's Done and Cancel.
    void euinSelected();
    void cancelEuinPicker();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

    static constexpr ui::Color nameColor = ui::Color::rgb255(36, 133, 189);
    static constexpr ui::Color refusalColor = ui::Color::rgb255(242, 22, 22);

private:
    void dataBinding();
    void fetchEuinList();
    void fetchSubBrokerEuinList();
    void previousTransactionDistributorDetail();
    void lookUp(CustomTextField* field, bool isSubBroker);

    /// The investor answered the page: a folio's previous distributor still on its way must not
    /// overwrite the answer, so its request is dropped.
    void keepInvestorChoice();
    /// Tells the wizard through the contract's stream.
    void reportValidity();
    services::ProgressHold& lookupProgress(bool isSubBroker);
    /// Shows or hides the EUIN part, the page's scrolling ending where what is shown ends.
    void showEuinOptions(bool shown);
    /// Sizes the EUIN part to the rows it shows as placed, and the page to the part.
    void fitEuinOptions();

    std::vector<EuinViewModel> euinViewModels_;
    /// Room the page keeps under its lowest row, as its scene ends it.
    static constexpr double contentBelowRows = 24;
    rx::Variable<bool> validity_ { false };
    // A newer lookup of a field replaces the older one, whose reply is then dropped.
    rx::SerialDisposable arnLookup_;
    rx::SerialDisposable subBrokerLookup_;
    rx::SerialDisposable prefill_;
    // Each request hides only the overlay it showed: the wizard and the other requests keep theirs.
    services::ProgressHold prefillProgress_;
    services::ProgressHold arnLookupProgress_;
    services::ProgressHold subBrokerLookupProgress_;

public:
    rx::DisposeBag disposeBag;
};

}

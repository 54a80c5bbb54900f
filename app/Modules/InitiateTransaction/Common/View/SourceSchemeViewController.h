// SourceSchemeViewController.h - the wizard page on which the investor picks the folio and
// scheme money or units are taken from.
#pragma once

#include "app/CustomViews/CollapsingRows.h"
#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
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

class BlueContentLabel;
class CustomPickerView;
class CustomTextField;
class MakeTransactionAPI;
struct DTPRequestModel;
struct FlexIndexRequestModel;
struct RedeemModel;
struct STPRequestModel;
struct SWPRequestModel;
struct SwitchModel;

/// Offers the investor's folios in a picker, opens the scheme list for the chosen folio, asks
/// for the scheme's holdings and shows them, and tells in `validity()` whether Next may be enabled:
/// only once holdings that allow the transaction have arrived. A folio and scheme given
/// beforehand (through `initViewModel`) are completed: the scheme's name and maximum from the
/// folio's list, and its holdings. The container sets `viewModel` and `transactionType` before
/// the view loads; a flow over the page contract does it in `prepare`, where the page takes the
/// request's source part (once) and the flow's type, and `collect` gives the part back.
class SourceSchemeViewController : public ui::ViewController,
                                   public ui::TextFieldDelegate,
                                   public CustomPickerViewDelegate,
                                   public SchemeListProtocol,
                                   public ToastMessage,
                                   public WizardPage<RedeemModel>,
                                   public WizardPage<SwitchModel>,
                                   public WizardPage<STPRequestModel>,
                                   public WizardPage<SWPRequestModel>,
                                   public WizardPage<DTPRequestModel>,
                                   public WizardPage<FlexIndexRequestModel> {
public:
    SourceSchemeViewController();
    ~SourceSchemeViewController() override;

    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<CustomTextField> schemeTextField { this, "schemeTextField" };
    ui::Outlet<ui::StackView> schemeValueStcakView { this, "schemeValueStcakView" };
    ui::Outlet<ui::Label> currentAmount { this, "currentAmount" };
    ui::Outlet<ui::Label> currentValue { this, "currentValue" };
    ui::Outlet<ui::Label> lockedAmount { this, "lockedAmount" };
    ui::Outlet<ui::Label> lockedValue { this, "lockedValue" };
    ui::Outlet<ui::Label> freeAmount { this, "freeAmount" };
    ui::Outlet<ui::Label> freeValue { this, "freeValue" };
    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };

    std::shared_ptr<SwitchSourceSchemeViewModel> viewModel;
    /// The folio picker's rows, in the server's order.
    std::vector<FolioViewModel> folioViewModels;
    /// The page's last known validity.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    /// Only passed on to the scheme list.
    std::optional<bool> isDistributor;
    std::shared_ptr<CustomPickerView> const pickerView;
    /// Where the lookups go.
    std::shared_ptr<MakeTransactionAPI> API;

    /// Gives the page its view model, from the flow's source scheme (none when it starts empty).
    void initViewModel(std::optional<SourceSchemeModel> modelObj);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(RedeemModel const& request) override;
    void collect(RedeemModel& request) override;
    /// A switch's source page: through a distributor unless the request's distributor says not.
    void prepare(SwitchModel const& request) override;
    void collect(SwitchModel& request) override;
    void prepare(STPRequestModel const& request) override;
    void collect(STPRequestModel& request) override;
    void prepare(SWPRequestModel const& request) override;
    void collect(SWPRequestModel& request) override;
    void prepare(DTPRequestModel const& request) override;
    void collect(DTPRequestModel& request) override;
    void prepare(FlexIndexRequestModel const& request) override;
    void collect(FlexIndexRequestModel& request) override;
    rx::Observable<bool> validity() override;

    /// The folio toolbar's Done.
    void folioSelected();
    /// Takes the picker's row as the folio, when it is an active one.
    void folioSelection();
    void openSchemeList();
    void listButtonTapped();
    /// The folio toolbar's Next.
    void textFielfNextTapped();
    /// Completes a scheme known only by its code from the folio's list.
    void listSourceScheme();
    void filterSchemeViewModel(std::vector<SchemeCellViewModel> const& schemeCellVMs);
    /// Validates the holdings (a complaint shows as a toast) and shows their six figures.
    void updateValidationView(std::optional<SchemeValueViewMode> const& schemeValueViewMode);

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void setupFolioPicker();
    void setUpView();
    void dataBinding();
    void fetchFolioList();
    void schemeValues();
    void setHoldingsHidden(bool hidden);
    /// Tells the wizard through the contract's stream.
    void reportValidity();

    rx::Variable<bool> validity_ { false };
    // The holdings give up their place while hidden.
    std::optional<CollapsingRows> holdingsRow_;

public:
    rx::DisposeBag disposeBag;
};

}

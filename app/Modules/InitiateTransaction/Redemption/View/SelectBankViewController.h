// SelectBankViewController.h - the payout bank page of the redemption, instant-redemption and
// SWP wizards.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/SelectBankViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Label;
class StackView;
class View;
}

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class DarkContentLabel;
class MakeTransactionAPI;
struct InstantRedeemModel;
struct RedeemModel;
struct SWPRequestModel;

/// The investor picks one of the folio's payout banks from a picker under the bank field and
/// sees its details. Outside instant redemption the page loads the list itself (on its first
/// appearance after each change of scheme, and when the field is tapped with no rows), and
/// opens the picker when rows arrive; a folio without payout banks leaves the field empty until
/// the investor taps it. In instant redemption (`isFromInstantRedeem`) the wizard hands over
/// the rows, nothing is asked of the server, and a bank marked "N" shows its `bankInfo` and
/// keeps Next disabled. The wizard gives the page its view model before it shows (`prepare`)
/// and reads `viewModel->bankModel` back (`collect`).
class SelectBankViewController : public ui::ViewController,
                                 public ui::TextFieldDelegate,
                                 public CustomPickerViewDelegate,
                                 public ToastMessage,
                                 public WizardPage<RedeemModel>,
                                 public WizardPage<InstantRedeemModel>,
                                 public WizardPage<SWPRequestModel> {
public:
    SelectBankViewController();
    ~SelectBankViewController() override;

    ui::Outlet<CustomTextField> bankTextField { this, "bankTextField" };
    ui::Outlet<ui::View> bankDetailsView { this, "bankDetailsView" };
    ui::Outlet<DarkContentLabel> bankNameLabel { this, "bankNameLabel" };
    ui::Outlet<DarkContentLabel> accNumberLabel { this, "accNumberLabel" };
    ui::Outlet<DarkContentLabel> ifscCodeLabel { this, "ifscCodeLabel" };
    ui::Outlet<DarkContentLabel> payoutLabel { this, "payoutLabel" };
    ui::Outlet<ui::StackView> payoutStackView { this, "payoutStackView" };
    ui::Outlet<ui::StackView> warningStackView { this, "warningStackView" };
    ui::Outlet<ui::Label> bankWarningLabel { this, "bankWarningLabel" };
    ui::Outlet<ui::StackView> bankDetailStackView { this, "bankDetailStackView" };
    std::optional<SelectBankViewModel> viewModel;
    /// The requests out, for the overlay (here, since `viewModel` is replaced as the request changes).
    rx::ActivityIndicator activity;
    std::shared_ptr<CustomPickerView> const pickerView;
    /// The picker's rows, in the server's order.
    std::vector<BankViewModel> bankViewModels;
    bool isFromInstantRedeem = false;
    /// In instant redemption: the chosen folio's payout banks, from the folio page; set with
    /// the page list.
    std::function<std::vector<BankViewModel>()> instantBankRows;
    /// Where the bank list is asked for.
    std::shared_ptr<MakeTransactionAPI> API;

    /// Gives the page a view model of `bankModel`; the wizards set `viewModel` themselves.
    void initViewModel(std::optional<BankModel> bankModel);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// A redemption's bank page: its bank (once), then the source's folio and scheme.
    void prepare(RedeemModel const& request) override;
    void collect(RedeemModel& request) override;
    /// An instant redemption's bank page: the folio page's banks as rows, and a bank (the
    /// request's, or the one chosen before) only as the one row it matches.
    void prepare(InstantRedeemModel const& request) override;
    void collect(InstantRedeemModel& request) override;
    /// A withdrawal's bank belongs to its folio too: another folio with the same scheme needs its own list.
    void prepare(SWPRequestModel const& request) override;
    void collect(SWPRequestModel& request) override;
    rx::Observable<bool> validity() override;

    void setupPicker();
    /// Empties the details and hides them.
    void resetBankUI();
    /// Shows the bank's name, account number, IFSC code and payout.
    void bankDetailView(BankModel const& bankVM);
    /// The toolbar's Done: the picker's row becomes the chosen bank.
    void pickerViewDone();
    /// The toolbar's Cancel: only closes the picker.
    void pickerViewCancel();
    /// Replaces the picker's rows (the instant-redemption wizard hands over its own).
    void setBankViewModels(std::vector<BankViewModel> rows);

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField&) override { }
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

    rx::DisposeBag disposeBag;

private:
    /// The details as high as their rows (a long bank name takes a second line, and its row
    /// pushes the next), the warning under them.
    void fitBankDetails();

    void dataBinding();
    void bankList();

    rx::Variable<bool> validity_ { false };
};

}

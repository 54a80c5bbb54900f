// InstantRedeemSourceSchemeViewController.h - the first page of an instant redemption: an
// eligible folio and one of its instantly redeemable schemes.
#pragma once

#include "app/Helper/EditingMoment.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSourceSchemeViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Label;
class StackView;
}

namespace plenwick {

class BlueContentLabel;
class CustomTextField;
class MakeInstanrRedeemTransactionAPI;
struct InstantRedeemModel;

/// The folio field and the scheme field each open their own picker. A new page fetches the eligible
/// folios, takes the first (when active) and opens the folio picker 0.4 s later; a folio's
/// schemes and payout banks come in one list, fetched when the scheme field or the list button
/// is tapped (or at once for a reopened transaction). The wizard collects `viewModel`'s source;
/// the bank page reads the list's banks (`bankRows`).
class InstantRedeemSourceSchemeViewController : public ui::ViewController,
                                                public ui::TextFieldDelegate,
                                                public ToastMessage,
                                                public WizardPage<InstantRedeemModel> {
public:
    InstantRedeemSourceSchemeViewController();
    ~InstantRedeemSourceSchemeViewController() override;

    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<CustomTextField> schemeTextField { this, "schemeTextField" };
    ui::Outlet<ui::StackView> schemeValueStcakView { this, "schemeValueStcakView" };
    ui::Outlet<ui::Label> availableAmountLabel { this, "availableAmountLabel" };
    std::shared_ptr<InstantRedeemSourceSchemeViewModel> viewModel;
    /// The eligible folios, in the server's order.
    std::vector<FolioViewModel> folioViewModels;
    /// The validity last reported.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    /// Where the folios and lists are asked for.
    std::shared_ptr<MakeInstanrRedeemTransactionAPI> API;

    /// Gives the page a view model of `modelObj` unless it has one.
    void initViewModel(std::optional<InstantRedeemSourceSchemeModel> modelObj);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(InstantRedeemModel const& request) override;
    void collect(InstantRedeemModel& request) override;
    rx::Observable<bool> validity() override;
    /// The chosen folio's payout banks, from its scheme-and-bank list (none without one).
    std::vector<BankViewModel> bankRows() const;

    void setUpView();
    void setupFolioPicker();
    void listButtonTapped();
    /// Shows the schemes in the picker, opening it when there are some and no field took the
    /// editing since `asked` (a reply's request; now, for a tap).
    void reloadPicker(EditingMoment const& asked = EditingMoment());
    void schemeDoneTapped();
    void schemeCancelTapped();
    void folioDoneTapped();
    void folioCancelTapped();
    /// Takes the folio picker's row as the folio, when it is an active one.
    void folioSelection();
    void folioSelected(FolioModel const& folio);
    void didSelectFolio(FolioModel const& folio);

    void textFieldDidBeginEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void fetchFolioList();
    void fetchSchemeAndBankList();
    void updateSchemeData(std::optional<SchemeAndBankListViewModel> const& schemeAndBankData, EditingMoment const& asked);
    void setValuesHidden(bool hidden);
    /// The scheme field's picker shows the view model's schemes as they are now.
    void showSchemeRows();

    rx::Variable<bool> validity_ { false };
};

}

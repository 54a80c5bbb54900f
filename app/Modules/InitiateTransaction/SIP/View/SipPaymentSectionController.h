// SipPaymentSectionController.h - what the pages that let the investor choose how a SIP is paid
// share: the e-mandate and OTM options, the bank picker with its two lists, the chosen mandate's
// details and the two mandate checks, over a `SipPaymentViewModel`.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class StackView;
}

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class LightContentLabel;
class MakePurchaseTransactionAPI;
class MakeSIPTransactionAPI;
class SipPaymentViewModel;

/// The host sets `paymentViewModel` (its folio and transaction type set) before the view
/// loads; the derived page calls `setUpPaymentView` from its `viewDidLoad`.
class SipPaymentSectionController : public ui::ViewController, public ToastMessage, public CustomPickerViewDelegate {
public:
    ~SipPaymentSectionController() override;

    ui::Outlet<ui::StackView> eMandateStackView { this, "eMandateStackView" };
    ui::Outlet<ui::StackView> otmView { this, "otmView" };
    ui::Outlet<ui::Button> eMandateButton { this, "eMandateButton" };
    ui::Outlet<ui::Button> otmButton { this, "otmButton" };
    ui::Outlet<CustomTextField> selectBankTextField { this, "selectBankTextField" };
    ui::Outlet<LightContentLabel> accountNoLabel { this, "accountNoLabel" };
    ui::Outlet<LightContentLabel> otmNumberLabel { this, "otmNumberLabel" };
    ui::Outlet<LightContentLabel> otmAmountLabel { this, "otmAmountLabel" };
    ui::Outlet<LightContentLabel> otmExpDateLabel { this, "otmExpDateLabel" };
    ui::Outlet<ui::Label> maxAmountValidationLabel { this, "maxAmountValidationLabel" };
    ui::Outlet<ui::Label> otmExpiryDateValidationLabel { this, "otmExpiryDateValidationLabel" };

    std::shared_ptr<SipPaymentViewModel> paymentViewModel;
    std::shared_ptr<CustomPickerView> pickerView;
    /// The last completeness of the payment part.
    bool paymentIsValid = false;
    /// Absent until fetched.
    std::optional<std::vector<BankNameViewModel>> otmBankList;
    std::optional<std::vector<BankNameViewModel>> eMandateBankList;
    /// Where the requests go; the tests put fakes here.
    std::shared_ptr<MakeSIPTransactionAPI> sipAPI;
    std::shared_ptr<MakePurchaseTransactionAPI> purchaseAPI;

    /// Names the mandate's rules to the keyboard manager.
    void viewDidLoad() override;
    /// The picker, its Cancel/Done bar, the bindings and the OTM list.
    void setUpPaymentView();
    /// The OTM option only with mandates to offer.
    void showOTMOption();
    /// Fetches the current option's list when it is still missing.
    void bankList();
    void fetchOTMBankList();
    void fetchEMandateBankList();
    void bankSelectionDone();
    void bankSelectionCancel();
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

protected:
    SipPaymentSectionController();

    /// After an option button's tap has switched the mode.
    virtual void paymentModeChosen() { }
    /// After the OTM option was enabled or disabled.
    virtual void otmOptionShown(bool) { }
    /// A reason to refuse this mandate, or empty to take it.
    virtual std::string refusedMandate(BankNameModel const&) const { return ""; }
    /// The mandate's details have been shown.
    virtual void mandateShown(BankNameModel const&) { }
    /// The OTM list request.
    virtual rx::Observable<OTMBankListReply> otmListRequest();
    /// A failed OTM list shows its message unless a page keeps quiet about it.
    virtual void otmListFailed(std::string const& message) { showToastMessage(message); }
    /// Anything that can change what Next may do happened.
    virtual void paymentValidityChanged() = 0;

    rx::DisposeBag disposeBag;

private:
    void paymentDataBinding();
    /// The mandate's two rules show in the OTM mode only.
    void showMandateRules();
    /// Brings words that just came whole into sight once the page rests, while they judge a
    /// mandate taken.
    void showRuleAtRest(ui::Label& rule);
    /// Whether the mandate's words hold Next over a mandate the investor took: only then do they
    /// come into sight.
    bool rulesJudgeAMandate() const;
    /// The current option's list.
    std::optional<std::vector<BankNameViewModel>> const& currentList() const;

    bool otmListLoading_ = false;
    bool eMandateListLoading_ = false;
};

}

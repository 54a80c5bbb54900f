// CardTypeSelctionViewController.h - the net-banking (or debit-card) payment of a purchase.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/View/NetBankingPopupDelegate.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/AccountNumberViewModel.h"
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

class BluishTextButton;
class CardTypeSelectionViewModel;
class CustomPickerView;
class CustomTextField;
class MakePurchaseTransactionAPI;
struct PurchaseRequestModel;

/// The investor picks the bank (for a debit card first the card scheme), an account when the
/// bank is TPV-enabled, ticks the declaration and approves; the payment link then goes to the
/// gateway page, through the RTGS advice for a large non-liquid purchase. The opener sets
/// `viewModel` (initViewModel) and `paymentType` before pushing it.
class CardTypeSelctionViewController : public ui::ViewController,
                                       public ui::TextFieldDelegate,
                                       public CustomPickerViewDelegate,
                                       public NetBankingPopupDelegate,
                                       public ToastMessage {
public:
    CardTypeSelctionViewController();
    ~CardTypeSelctionViewController() override;

    ui::Outlet<BluishTextButton> proceedButton { this, "proceedButton" };
    ui::Outlet<ui::Button> maestroButton { this, "maestroButton" };
    ui::Outlet<ui::Button> visaButton { this, "visaButton" };
    ui::Outlet<ui::View> bankView { this, "bankView" };
    ui::Outlet<ui::View> selectCardView { this, "selectCardView" };
    ui::Outlet<CustomTextField> bankTextField { this, "bankTextField" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    ui::Outlet<CustomTextField> accNumberField { this, "accNumberField" };
    ui::Outlet<ui::View> accNumberView { this, "accNumberView" };
    ui::Outlet<ui::Button> checkButton { this, "checkButton" };

    std::shared_ptr<CardTypeSelectionViewModel> viewModel;
    /// True while the picker lists banks, false while it lists accounts.
    bool isBankListPicker = true;
    std::shared_ptr<CustomPickerView> const pickerView;
    std::optional<std::vector<BankNameViewModel>> bankDataSource;
    std::optional<PaymentType> paymentType;
    std::optional<std::vector<AccountNumberViewModel>> accountNumbers;
    /// Where the requests go; the tests put a fake here.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    /// Gives the screen a view model over a copy of the request.
    void initViewModel(PurchaseRequestModel const& model);

    void viewDidLoad() override;
    void bankList();
    void doneButtonAction();
    void cancelButtonAction();
    /// After a bank is chosen: a TPV net-banking bank asks for an account first.
    void accountNumber();
    void fetchAccountNumber();
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void cancel();
    void openWebView();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    void agreeClicked() override;

private:
    void dataBinding();
    void cardChosen(ui::Button* tapped, ui::Button* other);
    void setProceedEnabled(bool enabled);

public:
    rx::DisposeBag disposeBag;
};

}

// OTMPaymentViewController.h - a purchase paid from a one-time mandate of the folio.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Label;
class StackView;
}

namespace plenwick {

class BluishTextButton;
class CustomPickerView;
class CustomTextField;
class LightContentLabel;
class MakePurchaseTransactionAPI;
class OTMPaymentViewModel;
struct PurchaseRequestModel;

/// Lists the folio's mandates in a picker, shows the chosen one's maximum, UMRN and expiry, and
/// allows Proceed only when it covers the amount and the declaration is ticked. An approval
/// ends with an alert whose OK leaves the flow. The opener sets `viewModel` (with its
/// transaction type) before pushing it.
class OTMPaymentViewController : public ui::ViewController,
                                 public ui::TextFieldDelegate,
                                 public CustomPickerViewDelegate,
                                 public ToastMessage {
public:
    OTMPaymentViewController();
    ~OTMPaymentViewController() override;

    ui::Outlet<BluishTextButton> proceedButton { this, "proceedButton" };
    ui::Outlet<CustomTextField> bankTextField { this, "bankTextField" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    ui::Outlet<ui::StackView> bankInfoView { this, "bankInfoView" };
    ui::Outlet<LightContentLabel> maxAmountLabel { this, "maxAmountLabel" };
    ui::Outlet<LightContentLabel> umrnNoLabel { this, "umrnNoLabel" };
    ui::Outlet<LightContentLabel> expiryDateLabel { this, "expiryDateLabel" };
    ui::Outlet<ui::Label> maxAmountValidationLabel { this, "maxAmountValidationLabel" };
    ui::Outlet<ui::Button> checkButton { this, "checkButton" };
    std::shared_ptr<OTMPaymentViewModel> viewModel;
    std::shared_ptr<CustomPickerView> const pickerView;
    /// The folio's mandates; none until a list arrives.
    rx::Variable<std::optional<std::vector<BankNameViewModel>>> bankDataSource { std::nullopt };
    /// Where the requests go; the tests put a fake here.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    /// Gives the screen a view model over a copy of the request, for a purchase.
    void initViewModel(PurchaseRequestModel const& model);

    void viewDidLoad() override;
    /// The picker's Done: applies the selected mandate.
    void bankSelected();
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void successAlertPopUp();
    void cancel();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;

private:
    void dataBinding();
    void bankList();
    void setProceedEnabled(bool enabled);

public:
    rx::DisposeBag disposeBag;
};

}

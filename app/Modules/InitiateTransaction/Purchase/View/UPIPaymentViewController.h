// UPIPaymentViewController.h - the UPI payment screen (no payment mode opens it yet).
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentType.h"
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
class StackView;
}

namespace plenwick {

class BluishTextButton;
class CustomTextField;
class MakePurchaseTransactionAPI;
class UPIPaymentViewModel;
struct BankNameViewModel;

/// The investor types a virtual payment address, Verify has the server check it (the payee's
/// name shows, "Verified" or "Not Verified"), ticks the declaration and Proceed approves.
class UPIPaymentViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    UPIPaymentViewController();
    ~UPIPaymentViewController() override;

    ui::Outlet<BluishTextButton> proceedButton { this, "proceedButton" };
    ui::Outlet<CustomTextField> paymentAddressTextField { this, "paymentAddressTextField" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    ui::Outlet<ui::StackView> verifiedInfoView { this, "verifiedInfoView" };
    ui::Outlet<ui::Label> verifiedLabel { this, "verifiedLabel" };
    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };
    ui::Outlet<BluishTextButton> verifyButton { this, "verifyButton" };
    ui::Outlet<ui::Button> checkButton { this, "checkButton" };
    std::shared_ptr<UPIPaymentViewModel> viewModel;
    rx::DisposeBag disposeBag;
    /// Not read by this screen.
    std::optional<std::vector<BankNameViewModel>> bankDataSource;
    std::optional<PaymentType> paymentType;
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void cancel();

private:
    void setProceedEnabled(bool enabled);
};

}

// NEFTPaymentViewController.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}

namespace plenwick {

class BluishTextButton;
class CustomTextField;
class MakePurchaseTransactionAPI;
class NEFTPaymentViewModel;
struct PurchaseRequestModel;

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen. The opener sets `viewModel` (initViewModel) before pushing it.
class NEFTPaymentViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    NEFTPaymentViewController();
    ~NEFTPaymentViewController() override;

    BluishTextButton* proceedButton = nullptr;
    CustomTextField* bankNameField = nullptr;
    CustomTextField* branchNameField = nullptr;
    CustomTextField* accountNumberField = nullptr;
    CustomTextField* verifyAccNoField = nullptr;
    CustomTextField* ifscCodeField = nullptr;
    CustomTextField* utrNoField = nullptr;
    CustomTextField* verifyUTRNoField = nullptr;
    ui::Button* checkButton = nullptr;
    std::shared_ptr<NEFTPaymentViewModel> viewModel;
    /// Where the approval goes; the tests put a fake here.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void initViewModel(PurchaseRequestModel const& model);
    void viewDidLoad() override;
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void cancel();
    void successView(std::optional<std::string> const& transactionId);

    /// The two name fields take letters, marks and single typed blanks only.
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    void setProceedEnabled(bool enabled);

public:
    rx::DisposeBag disposeBag;
};

}

// RedeemSelectValueViewController.h - the redemption's value page: by amount, by units or all
// free units.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class MakeRedeemTransactionAPI;
class NextValidationProtocol;
class RedeemSelectValueViewModel;

/// Asks for the scheme's limits on the first appearance after each change of scheme, checks
/// the value against them and the holding, and tells `delegate` after each check whether Next
/// may be enabled. The wizard sets `viewModel`, `delegate` and `transactionType` before the
/// page shows.
class RedeemSelectValueViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    RedeemSelectValueViewController();
    ~RedeemSelectValueViewController() override;

    ui::Button* amountButton = nullptr;
    ui::Button* allUnits = nullptr;
    ui::Button* unitButton = nullptr;
    CustomTextField* valueTextField = nullptr;
    DarkContentLabel* amoutSpellLabel = nullptr;
    std::shared_ptr<RedeemSelectValueViewModel> viewModel;
    std::weak_ptr<NextValidationProtocol> delegate;
    /// The validity last reported.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    /// Where the limits are asked for.
    std::shared_ptr<MakeRedeemTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    /// The action of the three mode buttons: clears the value, or fills in the free units.
    void buttonSelectionAction(ui::Button* sender);
    /// Opens the scheme's estimated exit load.
    void exitLoadClicked();
    void getSourceValidation();
    void setTextField(ui::Button* sender);
    void textFieldDidEndEditing(ui::TextField&) override { }

    rx::DisposeBag disposeBag;

private:
    void dataBinding();

    bool isShown_ = false;
};

}

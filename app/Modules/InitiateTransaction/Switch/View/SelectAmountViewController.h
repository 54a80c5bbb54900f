// SelectAmountViewController.h - the switch's amount page: by amount, by units or all free units.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"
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
class MakeSwitchTransactionAPI;
class NextValidationProtocol;
class SelectAmountViewModel;

/// Fetches the source scheme's limits on every appearance but the one after the exit load
/// page, checks the value against both schemes' limits and the holding, and tells `delegate`
/// after each check whether Next may be enabled. The wizard sets `viewModel`, `delegate` and
/// `transactionType` before the page shows.
class SelectAmountViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    SelectAmountViewController();
    ~SelectAmountViewController() override;

    ui::Button* amountButton = nullptr;
    ui::Button* allUnits = nullptr;
    ui::Button* unitButton = nullptr;
    CustomTextField* valueTextField = nullptr;
    DarkContentLabel* amoutSpellLabel = nullptr;
    rx::DisposeBag disposeBag;
    std::shared_ptr<SelectAmountViewModel> viewModel;
    std::weak_ptr<NextValidationProtocol> delegate;
    bool isValid = false;
    std::optional<TransactType> transactionType;
    bool isWebViewOpen = false;
    /// Where the limits are asked for.
    std::shared_ptr<MakeSwitchTransactionAPI> API;

    /// A view model of `modelObj` only when the page has none yet.
    void initViewModel(std::optional<SelectAmountModel> modelObj);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void buttonSelectionAction(ui::Button* sender);
    void exitLoadClicked();
    void setTextField(ui::Button* sender);
    void textFieldDidEndEditing(ui::TextField&) override { }

private:
    void dataBinding();
    void getSourceValidation();

    bool isShown_ = false;
};

}

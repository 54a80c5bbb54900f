// TargetSchemeViewController.h - the switch wizard's target-scheme page.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class CustomTextField;
class MakeSwitchTransactionAPI;
class MakeTransactionAPI;
class NextValidationProtocol;
class SwitchTargetSchemeViewModel;
struct TargetSchemeOutlets;

/// The target comes from the switch-enabled list and is validated for the source folio; its
/// limits decide the investment option and, for a dividend scheme, the reinvest or payout
/// choice. Next is enabled once the limits of a named scheme have arrived. The wizard sets
/// `viewModel`, `transactionType`, `isDistributor` and `delegate` before showing it.
class TargetSchemeViewController : public ui::ViewController,
                                   public ui::TextFieldDelegate,
                                   public SchemeListProtocol,
                                   public ToastMessage {
public:
    TargetSchemeViewController();
    ~TargetSchemeViewController() override;

    ui::View* dividentView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;

    rx::DisposeBag disposeBag;
    std::shared_ptr<SwitchTargetSchemeViewModel> viewModel;
    std::weak_ptr<NextValidationProtocol> delegate;
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<bool> isDistributor;
    /// Where the limits go, and where the scheme lists come from.
    std::shared_ptr<MakeSwitchTransactionAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    /// A view model of `modelObj` only when the page has none yet.
    void initViewModel(std::optional<TargetSchemeModel> modelObj);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void listButtonTapped();
    void openSchemeList();
    void didSelectScheme(SchemeModel const& scheme) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField&) override { }

private:
    TargetSchemeOutlets outlets() const;
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}

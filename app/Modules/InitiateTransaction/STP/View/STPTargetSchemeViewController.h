// STPTargetSchemeViewController.h - the STP wizard's target-scheme page.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class CustomTextField;
class MakeSTPTransactionAPI;
class MakeTransactionAPI;
class NextValidationProtocol;
class STPTargetSchemeViewModel;
struct TargetSchemeOutlets;

/// The target comes from the scheme list; its STP limits decide the investment option and,
/// for a dividend scheme, the reinvest or payout choice. Tells `delegate` whether Next may be
/// enabled: once the limits of a named scheme have arrived. The wizard sets `viewModel`,
/// `transactionType`, `folioNumber`, `isDistributor` and `delegate` before showing it.
class STPTargetSchemeViewController : public ui::ViewController,
                                      public ui::TextFieldDelegate,
                                      public SchemeListProtocol,
                                      public ToastMessage {
public:
    STPTargetSchemeViewController();
    ~STPTargetSchemeViewController() override;

    ui::View* dividentView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;

    rx::DisposeBag disposeBag;
    std::weak_ptr<NextValidationProtocol> delegate;
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<bool> isDistributor;
    std::shared_ptr<STPTargetSchemeViewModel> viewModel;
    /// The source folio; the limits are not asked without it.
    std::optional<std::string> folioNumber;
    /// Set whenever a scheme is taken; the wizard clears it when it tells the next page.
    bool isTargetSchemeChanged = false;
    /// Where the limits go, and where the scheme lists come from.
    std::shared_ptr<MakeSTPTransactionAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void listButtonTapped();
    void openSchemeList();
    void didSelectScheme(SchemeModel const& scheme) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;

private:
    TargetSchemeOutlets outlets() const;
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}

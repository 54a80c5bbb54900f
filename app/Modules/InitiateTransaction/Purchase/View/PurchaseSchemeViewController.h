// PurchaseSchemeViewController.h - the purchase wizard's scheme page.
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
class MakePurchaseTransactionAPI;
class MakeTransactionAPI;
class NextValidationProtocol;
class PurchaseSchemeViewModel;

/// The scheme comes from the scheme list; its validation shows the amount section (and the
/// dividend section for a dividend scheme). Tells `delegate` whether Next may be enabled. The
/// wizard sets `viewModel`, `transactionType`, `folioNumber`, `isDistributor` and `delegate`
/// before the view loads.
class PurchaseSchemeViewController : public ui::ViewController,
                                     public ToastMessage,
                                     public SchemeListProtocol,
                                     public ui::TextFieldDelegate {
public:
    PurchaseSchemeViewController();
    ~PurchaseSchemeViewController() override;

    ui::View* dividendView = nullptr;
    ui::View* amountView = nullptr;
    CustomTextField* amountTextField = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;
    ui::Label* amountsLabel = nullptr;

    rx::DisposeBag disposeBag;
    std::weak_ptr<NextValidationProtocol> delegate;
    /// The validity last computed.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    /// Whether the purchase goes through a distributor (the scheme list is asked with it).
    std::optional<bool> isDistributor;
    std::shared_ptr<PurchaseSchemeViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the validation goes, and where the scheme lists come from.
    std::shared_ptr<MakePurchaseTransactionAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void listButtonTapped();
    void openSchemeList();
    void didSelectScheme(SchemeModel const& scheme) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;

private:
    void dataBinding();
    void showDividendOptions(bool show);
    void subscribeProperties();
    void subscribeValidationProperties();
    void listTargetScheme();
    void schemeValidations();
};

}

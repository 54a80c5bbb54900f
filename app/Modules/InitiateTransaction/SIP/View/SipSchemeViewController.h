// SipSchemeViewController.h - the SIP wizard's scheme page.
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

class BlueContentLabel;
class CustomTextField;
class MakeSIPTransactionAPI;
class MakeTransactionAPI;
class NextValidationProtocol;
class SipSchemeViewModel;

/// The scheme comes from the scheme list; its SIP validation fixes the options and shows the
/// dividend choice for a dividend option. Tells `delegate` whether Next may be enabled. The
/// wizard sets `viewModel`, `transactionType`, `folioNumber`, `isDistributor` and `delegate`
/// before the view loads.
class SipSchemeViewController : public ui::ViewController,
                                public ToastMessage,
                                public SchemeListProtocol,
                                public ui::TextFieldDelegate {
public:
    SipSchemeViewController();
    ~SipSchemeViewController() override;

    ui::View* dividendView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    BlueContentLabel* schemeNameLabel = nullptr;

    rx::DisposeBag disposeBag;
    std::weak_ptr<NextValidationProtocol> delegate;
    /// The validity last computed.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<bool> isDistributor;
    std::shared_ptr<SipSchemeViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the validation goes, and where the scheme lists come from.
    std::shared_ptr<MakeSIPTransactionAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void listButtonTapped();
    void openSchemeList();
    void didSelectScheme(SchemeModel const& scheme) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;

private:
    void dataBinding();
    void schemeList();
    void schemeValidations();
};

}

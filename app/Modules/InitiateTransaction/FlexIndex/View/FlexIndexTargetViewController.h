// FlexIndexTargetViewController.h - the flex-index wizard's target page.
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
#include <vector>

namespace ui {
class Button;
class View;
}

namespace plenwick {

class BlueContentLabel;
class CustomTextField;
class DarkContentLabel;
class FlexIndexTargetViewModel;
class MakeFlexIndexTransactionAPI;
class MakeTransactionAPI;
class NextValidationProtocol;
class SchemeCellViewModel;
struct PurchaseSchemeModel;

/// The target comes from the scheme list; the limits of the source scheme then show the amount
/// block. Tells `delegate` whether Next may be enabled. The wizard sets `viewModel`,
/// `transactionType`, `folioNumber`, `isDistributor` and `delegate` before the view loads.
class FlexIndexTargetViewController : public ui::ViewController,
                                      public ui::TextFieldDelegate,
                                      public SchemeListProtocol,
                                      public ToastMessage {
public:
    FlexIndexTargetViewController();
    ~FlexIndexTargetViewController() override;

    ui::View* amountView = nullptr;
    CustomTextField* amountTextField = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    BlueContentLabel* schemeNameLabel = nullptr;
    DarkContentLabel* spellAmountLabel = nullptr;
    rx::DisposeBag disposeBag;
    std::weak_ptr<NextValidationProtocol> delegate;
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<bool> isDistributor;
    std::shared_ptr<FlexIndexTargetViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the limits are asked for, and where the scheme lists come from.
    std::shared_ptr<MakeFlexIndexTransactionAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void initViewModel(std::optional<PurchaseSchemeModel> const& modelObj);
    void listButtonTapped();
    void openSchemeList();
    void filterSchemeViewModel(std::vector<SchemeCellViewModel> const& schemeCellVMs);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void listTargetScheme();
    void schemeValidations();
};

}

// InstantRedeemAmountViewController.h - the amount page of an instant redemption.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class InstantRedeemSelectValueViewModel;
class MakeTransactionAPI;
struct InstantRedeemModel;

/// Lists the conditions of instant redemption, takes the amount and tells whether Next may be
/// enabled; the amount is checked again at every appearance, and the holding of the chosen folio
/// and scheme is asked for when it is not yet held. `prepare` gives it its view model (once),
/// the request's folio, scheme and maximum, and raises `isOnClickOfNext`.
class InstantRedeemAmountViewController : public ui::ViewController,
                                          public ui::TextFieldDelegate,
                                          public WizardPage<InstantRedeemModel> {
public:
    InstantRedeemAmountViewController();
    ~InstantRedeemAmountViewController() override;

    ui::Outlet<CustomTextField> valueTextField { this, "valueTextField" };
    ui::Outlet<DarkContentLabel> amoutSpellLabel { this, "amoutSpellLabel" };
    ui::Outlet<ui::Label> infoLabel { this, "infoLabel" };
    std::shared_ptr<InstantRedeemSelectValueViewModel> viewModel;
    /// The validity last reported.
    bool isValid = false;
    /// Raised by the wizard on a forward move: the page then focuses the amount once.
    bool isOnClickOfNext = false;
    std::optional<TransactType> transactionType;
    /// Where the holding is asked for.
    std::shared_ptr<MakeTransactionAPI> API;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(InstantRedeemModel const& request) override;
    void collect(InstantRedeemModel& request) override;
    rx::Observable<bool> validity() override;
    /// Opens the scheme's estimated exit load.
    void exitLoadClicked();
    void textFieldDidEndEditing(ui::TextField&) override { }

    /// The conditions shown above the amount.
    static char const* const conditionsText;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void fetchHolding();

    rx::Variable<bool> validity_ { false };
};

}

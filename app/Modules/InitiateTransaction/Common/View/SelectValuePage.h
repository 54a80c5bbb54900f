// SelectValuePage.h - the screen half the value pages of a redemption and a switch share: by
// amount, by units or all free units.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;

/// The three mode buttons and the value with its words, mirrored from a `ViewModel` with
/// `bind`, `validValue`, `spelledOut`, `valueString` and `isAllFreeUnit`. Tells after each check
/// whether Next may be enabled, in `validity_` (the page contract's stream). The flow's page instantiates the members with `SelectValuePageImpl.h`.
template<class ViewModel>
class SelectValuePage : public ui::ViewController, public ui::TextFieldDelegate {
public:
    SelectValuePage();
    ~SelectValuePage() override;

    ui::Outlet<ui::Button> amountButton { this, "amountButton" };
    ui::Outlet<ui::Button> allUnits { this, "allUnits" };
    ui::Outlet<ui::Button> unitButton { this, "unitButton" };
    ui::Outlet<CustomTextField> valueTextField { this, "valueTextField" };
    ui::Outlet<DarkContentLabel> amoutSpellLabel { this, "amoutSpellLabel" };
    std::shared_ptr<ViewModel> viewModel;
    /// The validity last reported.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    rx::DisposeBag disposeBag;

    void textFieldDidEndEditing(ui::TextField&) override { }

protected:
    /// The mode chosen before and the value typed, as the page loads.
    void showSavedChoice(bool byAmount);
    void dataBinding();
    /// Selects `sender` alone of the three mode buttons.
    void selectModeButton(ui::Button* sender);
    /// The field's text and the view model's value.
    void setValueText(std::string const& text);
    /// All free units fill in and hide the field; the other modes show it with their hint.
    void fillValueField(ui::Button* sender, double freeUnits);

    /// Each check's validity, for the page contract's `validity()`.
    rx::Variable<bool> validity_ { false };
    /// The check of the scheme's limits still out: a newer check replaces it.
    rx::SerialDisposable validationRequest_;
};

}

// SIPTopUpView.h - the top-up form: frequency, amount or percentage, cap amount or cap month.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <memory>

namespace ui {
class Button;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class SIPTopUpViewDelegate;
class SIPTopUpViewModel;
struct SIPTopUpCheckResults;

/// A nib view: load it with getView<SIPTopUpView>(). It shows its view model and forwards
/// every keystroke and tap to it; the host runs the checks and opens the month picker. The
/// cap-month field never edits: a tap on it opens that picker.
class SIPTopUpView : public ui::View, public ui::TextFieldDelegate {
public:
    explicit SIPTopUpView(ui::Coder const& coder);
    ~SIPTopUpView() override;

    ui::Outlet<ui::View> percentageContainerView { this, "percentageContainerView" };
    ui::Outlet<ui::Button> yearlyButton { this, "yearlyButton" };
    ui::Outlet<ui::Button> halfYearlyButton { this, "halfYearlyButton" };
    ui::Outlet<CustomTextField> sipAmountTextField { this, "sipAmountTextField" };
    ui::Outlet<DarkContentLabel> sipAmountSpellLabel { this, "sipAmountSpellLabel" };
    ui::Outlet<CustomTextField> sipPercentageTextField { this, "sipPercentageTextField" };
    ui::Outlet<CustomTextField> sipCapAmountTextField { this, "sipCapAmountTextField" };
    ui::Outlet<DarkContentLabel> sipCapAmountSpellLabel { this, "sipCapAmountSpellLabel" };
    ui::Outlet<CustomTextField> endDateTextField { this, "endDateTextField" };

    std::weak_ptr<SIPTopUpViewDelegate> delegate;
    /// Told the height the shown rows take with the warnings under them whenever the rows are
    /// placed again (a layout pass, a warning changed), for a host that sizes the form's place to it.
    std::function<void(double)> rowsHeightChanged;
    std::shared_ptr<SIPTopUpViewModel> viewModel;

    void awakeFromNib() override;
    /// The rows one under the other, a hidden row (the percentage) taking no place.
    void layoutSubviews() override;
    void initialiseView();
    void updateUIControlls();
    /// The host's checks of the form: each field's message, and the words under an amount
    /// the form takes.
    void showChecks(SIPTopUpCheckResults const& results);
    void enableAllFields(bool enable);
    /// Hides the percentage row and the yearly button unless the top-up is yearly (a
    /// percentage then goes).
    void yearlyEnabled();
    /// The height the shown rows take, one under the other (the percentage row only when shown),
    /// with the room of the last field's warning.
    double rowsHeight() const;
    /// 0 for a short quarterly SIP (no top-up), else the height the shown rows take with the
    /// warnings under them (at least `rowsHeight()`).
    double heightAccordingToPercentageView(bool isQuaterly) const;
    void sipAmountEditingChanged();
    void sipCapAmountEditingChanged();
    void percentageEditingChanged();
    void yearlyButtonClicked();
    void halfYearlyButtonClicked();

    bool textFieldShouldBeginEditing(ui::TextField& textField) override;

private:
    double formHeight() const;
    /// Where a shown row starts when the row before it ended `above` points down (with the gap).
    double rowTop(ui::View const& row, double above) const;
};

}

// SIPTopUpView.h - the top-up form: frequency, amount or percentage, cap amount or cap month.
#pragma once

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

/// A nib view: load it with getView<SIPTopUpView>(). It shows its view model and forwards
/// every keystroke and tap to it; the host runs the checks and opens the month picker. The
/// cap-month field never takes typing.
class SIPTopUpView : public ui::View, public ui::TextFieldDelegate {
public:
    explicit SIPTopUpView(ui::Coder const& coder);
    ~SIPTopUpView() override;

    ui::View* percentageContainerView = nullptr;
    ui::Button* yearlyButton = nullptr;
    ui::Button* halfYearlyButton = nullptr;
    CustomTextField* sipAmountTextField = nullptr;
    DarkContentLabel* sipAmountSpellLabel = nullptr;
    CustomTextField* sipPercentageTextField = nullptr;
    CustomTextField* sipCapAmountTextField = nullptr;
    DarkContentLabel* sipCapAmountSpellLabel = nullptr;
    CustomTextField* endDateTextField = nullptr;

    std::weak_ptr<SIPTopUpViewDelegate> delegate;
    std::shared_ptr<SIPTopUpViewModel> viewModel;

    void awakeFromNib() override;
    /// The rows one under the other, a hidden row (the percentage) taking no place.
    void layoutSubviews() override;
    void initialiseView();
    void updateUIControlls();
    void enableAllFields(bool enable);
    /// Hides the percentage row and the yearly button unless the top-up is yearly (a
    /// percentage then goes).
    void yearlyEnabled();
    /// 0 for a short quarterly SIP, else 540 without the percentage row and 750 with it.
    double heightAccordingToPercentageView(bool isQuaterly) const;
    void sipAmountEditingChanged();
    void sipCapAmountEditingChanged();
    void percentageEditingChanged();
    void yearlyButtonClicked();
    void halfYearlyButtonClicked();

    void textFieldDidBeginEditing(ui::TextField& textField) override;
};

}

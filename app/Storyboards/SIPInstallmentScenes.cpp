// The instalment page of the "SIP" storyboard and the top-up form's nib.
#include "app/Storyboards/Storyboards.h"

#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentViewController.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Builds the SIP instalment page, the separate payment page and the top-up form. Both pages hand
// their controller to layoutPaymentSection, which fills in the mode, bank and mandate outlets, so
// a change there shows on both. On the instalment page, positions under the dates are worked out
// from the room their warnings need, and the top-up form's container starts with no height. The
// form itself is registered as a nib and gives its rows no vertical position, leaving that to the
// view. Closures hold the controller or view by reference, so it has to outlive the controls.
ui::Button* choice(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame, ui::View* parent)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, parent);
    button->setTitle("○  " + title, ui::ControlState::Normal);
    button->setTitle("●  " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    return button;
}

// Reads the stack's width at the moment of the call, so the stack needs its frame before rows are
// added. With a stack 327 wide, the caption takes 130 and the value the remaining 197.
LightContentLabel* detail(ui::SceneBuilder& b, ui::StackView* stack, std::string const& name, std::string const& title)
{
    double width = stack->bounds().width();
    auto* row = b.add<ui::View>(name + "Row", { 0, 0, width, 24 }, stack);
    // The builder has already made the row a subview; this second step also puts it among the
    // arranged ones, which is what makes the stack position it under the rows before it.
    stack->addArrangedSubview(row->shared_from_this());
    auto* heading = b.add<LightContentLabel>(name + "Caption", { 0, 0, 130, 24 }, row);
    heading->setText(title);
    return b.add<LightContentLabel>(name, { 130, 0, width - 130, 24 }, row);
}

// The payment mode, the bank and the chosen mandate, in `parent` of the given width.
void layoutPaymentSection(SipPaymentSectionController& vc, ui::SceneBuilder& b, ui::View* parent, double width)
{
    // Leaves 24 points on each side: a 375-point page gives 327.
    double inner = width - 48;
    scenes::textLabel<DarkContentLabel>(b, "paymentModeLabel", "Payment Mode", { 24, 0, inner, 24 }, parent);
    vc.eMandateStackView = b.add<ui::StackView>("eMandateStackView", { 24, 28, inner, 36 }, parent);
    vc.eMandateButton = choice(b, "eMandateButton", "E-Mandate", { 0, 0, inner / 2 - 4, 36 }, vc.eMandateStackView);
    // The section opens with E-Mandate chosen and OTM not, so exactly one of the pair shows a
    // filled circle from the start.
    vc.eMandateButton->setSelected(true);
    vc.otmButton = choice(b, "otmButton", "OTM", { inner / 2 + 4, 0, inner / 2 - 4, 36 }, vc.eMandateStackView);
    vc.eMandateStackView->addArrangedSubview(vc.eMandateButton->shared_from_this());
    vc.eMandateStackView->addArrangedSubview(vc.otmButton->shared_from_this());
    vc.eMandateStackView->setDistribution(ui::StackViewDistribution::FillEqually);
    // The field's floating caption takes the 12 points above it, under the choices.
    vc.selectBankTextField = scenes::planField(b, "selectBankTextField", "Select Bank", { 24, 80, inner, 44 }, parent);
    // The mandate's refusal speaks of the bank chosen: it takes turns with the field's warning in
    // that warning's room, and the mandate's rows follow the room.
    double inWarningRoom = vc.selectBankTextField->frame().maxY() + CustomTextField::warningTop;
    // Placed from the bank field's own frame, so it follows if the field moves. The field runs
    // from 80 to 124, and the label starts warningTop below that.
    vc.maxAmountValidationLabel = b.add<ui::Label>("maxAmountValidationLabel", { 24, inWarningRoom, inner, CustomTextField::warningHeight }, parent);
    // In the error text's size, as on the purchase's payment page: two lines on the narrowest phone.
    vc.maxAmountValidationLabel->setNumberOfLines(2);
    vc.maxAmountValidationLabel->setFont(AppFonts::regular(12));
    vc.maxAmountValidationLabel->setTextColor(ValidationColors::errorColor);
    FormRows::shareWarningRoom(*vc.selectBankTextField, *vc.maxAmountValidationLabel);
    // The mandate's expiry against the chosen date shows over the mandate's rows, hidden while it
    // has nothing to say so that they close up under the bank's warning room.
    double rowsTop = belowWarningRoom(*vc.selectBankTextField);
    // Starts where the bank field's warning room ends, so both messages can show at once without
    // overlapping.
    vc.otmExpiryDateValidationLabel = b.add<ui::Label>("otmExpiryDateValidationLabel", { 24, rowsTop, inner, 20 }, parent);
    vc.otmExpiryDateValidationLabel->setFont(AppFonts::regular(12));
    vc.otmExpiryDateValidationLabel->setTextColor(ValidationColors::errorColor);
    vc.otmExpiryDateValidationLabel->setHidden(true);
    // The top allows for the 20-point expiry label even though that label starts hidden. The
    // height of 130 has room for five rows: 5 × 24 plus four gaps of 2 is 128. This section adds
    // four, and the instalment page adds the fifth.
    vc.otmView = b.add<ui::StackView>("otmView", { 24, rowsTop + 20 + FormRows::gap, inner, 130 }, parent);
    vc.otmView->setAxis(ui::LayoutAxis::Vertical);
    vc.otmView->setSpacing(2);
    vc.accountNoLabel = detail(b, vc.otmView, "accountNoLabel", "Account No.");
    vc.otmNumberLabel = detail(b, vc.otmView, "otmNumberLabel", "UMRN");
    vc.otmAmountLabel = detail(b, vc.otmView, "otmAmountLabel", "Max Amount");
    vc.otmExpDateLabel = detail(b, vc.otmView, "otmExpDateLabel", "Expiry Date");
}

void layoutPaymentPage(SipPaymentViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = b.root().bounds().width();
    // The section's views are placed relative to this container, which is why the same layout can
    // start at 16 here and much further down on the instalment page.
    auto* section = b.add<ui::View>("paymentSectionView", { 0, 16, width, 328 });
    layoutPaymentSection(vc, b, section, width);
}

void layoutInstalments(SipInstallmentViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    // The page's column follows the phone; the page scrolls above the wizard's bar.
    double width = scenes::widthOf(b);
    double column = width - 48;
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, 0, width, wizardPageHeight(b) });
    vc.scrollView = scroll;
    // Stops short of the Info button, which shares the line and ends at the column's right edge.
    // At width 375 the label runs from 24 to 267 and the button from 291 to 351.
    scenes::textLabel<DarkContentLabel>(b, "frequencyLabel", "SIP Frequency", { 24, 8, column - 84, 24 }, scroll);
    auto* info = b.add<ui::Button>("dailyInfoButton", { width - 84, 4, 60, 32 }, scroll);
    info->setTitle("Info", ui::ControlState::Normal);
    info->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    info->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dailyInfoAction(); });
    // Three choices across: "Quarterly" takes the most room.
    double third = (column - 8) / 3;
    // The three widths add up to the column less two gaps of 4. At width 375 a third is about
    // 106.3, so Monthly spans 24 to 124.3, Quarterly 128.3 to 246.7 and Daily 250.7 to 351.
    // Widening one means narrowing another and shifting the starts.
    vc.monthlyButton = choice(b, "monthlyButton", "Monthly", { 24, 36, third - 6, 36 }, scroll);
    vc.quaterButton = choice(b, "quaterButton", "Quarterly", { 22 + third, 36, third + 12, 36 }, scroll);
    vc.dailyButton = choice(b, "dailyButton", "Daily", { 38 + 2 * third, 36, third - 6, 36 }, scroll);
    vc.investmentAmountTextField = scenes::planField(b, "investmentAmountTextField", "Instalment Amount (₹)", { 24, 84, column, 44 }, scroll);
    vc.investmentAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.amountSpellLabel = amountWordsRow(b, "amountSpellLabel", *vc.investmentAmountTextField, 24, column, amountWordsHeight, scroll);
    // Two equal fields with 17 points between them. At width 375 each is 155 wide: the start date
    // runs from 24 to 179 and the end date from 196 to 351.
    double half = (column - 17) / 2;
    vc.startMonthTextField = scenes::planField(b, "startMonthTextField", "Start Date", { 24, 196, half, 44 }, scroll);
    vc.endDateTextField = scenes::planField(b, "endDateTextField", "End Date", { 41 + half, 196, half, 44 }, scroll);
    // Past the dates' warning room: nothing moves as a warning comes and goes.
    double below = belowWarningRoom(*vc.startMonthTextField) - 262;
    // The tops from here down are written as if the dates' room ended at 262, and `below` corrects
    // them all by the same amount. If the room ended at 270, `below` would be 8, putting this
    // button at 270 and the top-up's button container at 310. A new view under the dates has to
    // add it too.
    vc.defaultEndDateButton = b.add<ui::Button>("defaultEndDateButton", { 24, 262 + below, column, 32 }, scroll);
    vc.defaultEndDateButton->setTitle("☐  Default end date", ui::ControlState::Normal);
    vc.defaultEndDateButton->setTitle("☑  Default end date", ui::ControlState::Selected);
    vc.defaultEndDateButton->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    vc.sipTopUpButtonConatinerView = b.add<ui::View>("sipTopUpButtonConatinerView", { 0, 302 + below, width, 40 }, scroll);
    vc.sipTopUp = b.add<ui::Button>("sipTopUp", { 24, 4, column, 32 }, vc.sipTopUpButtonConatinerView);
    vc.sipTopUp->setTitle("☐  SIP Top Up", ui::ControlState::Normal);
    vc.sipTopUp->setTitle("☑  SIP Top Up", ui::ControlState::Selected);
    vc.sipTopUp->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    // The handler gets the button itself, read from the outlet when the tap arrives, so the outlet
    // must still be set then.
    vc.sipTopUp->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.sipTopButtonClicked(*vc.sipTopUp); });
    vc.sipTopUpContainerView = b.add<ui::View>("sipTopUpContainerView", { 0, 346 + below, width, 0 }, scroll);
    // The container starts with no height, and without clipping a form placed in it would be drawn
    // over the payment section below.
    vc.sipTopUpContainerView->setClipsToBounds(true);
    // With no second view to relate to, the constraint is a plain fixed height, here the constant
    // 0. Opening the top-up form means changing that constant, not the frame alone.
    auto height = std::make_shared<ui::LayoutConstraint>(vc.sipTopUpContainerView, ui::LayoutAttribute::Height,
        ui::LayoutRelation::Equal, nullptr, ui::LayoutAttribute::NotAnAttribute, 1, 0);
    // The pointer has to be taken before the move on the next line, which can leave `height`
    // empty. From then on the container keeps the constraint alive, and the outlet merely points
    // to it.
    vc.sipTopUPViewHeightConstatnt = height.get();
    vc.sipTopUpContainerView->addConstraint(std::move(height));

    // Placed 8 points under the top-up container while that is closed. The frame is fixed here, so
    // once the container opens, this section has to be moved down, which is why it has an outlet.
    auto* payment = b.add<ui::View>("paymentSectionView", { 0, 354 + below, width, 322 }, scroll);
    vc.paymentSectionView = payment;
    layoutPaymentSection(vc, b, payment, width);
    // Has to follow layoutPaymentSection, which creates otmView. The separate payment page has no
    // such row.
    vc.instructionType = detail(b, vc.otmView, "instructionType", "Frequency");
    // The screen ends it again under the rows it shows.
    scenes::endContentAtLowestRow(*scroll);
}

void layoutTopUpForm(SIPTopUpView& view, ui::SceneBuilder& b)
{
    // Rows in order, one under the other: the view stacks the shown ones as it lays out.
    view.setFrame({ 0, 0, 375, 750 });
    // The 24 and 327 are the 375-point form with 24 points off each side. Rows all start at a top
    // of 0, so until the view lays them out they lie over each other.
    auto* frequency = b.add<ui::View>("topUpFrequencyView", { 24, 0, 327, 64 });
    scenes::textLabel<DarkContentLabel>(b, "topUpFrequencyLabel", "Top Up Frequency", { 0, 0, 327, 24 }, frequency);
    // The two choices are 160 wide with 7 points between them, filling the row's 327 exactly.
    // Neither is selected here.
    view.halfYearlyButton = choice(b, "halfYearlyButton", "Half Yearly", { 0, 28, 160, 36 }, frequency);
    view.halfYearlyButton->addTarget(ui::ControlEvent::TouchUpInside, [&view] { view.halfYearlyButtonClicked(); });
    view.yearlyButton = choice(b, "yearlyButton", "Yearly", { 167, 28, 160, 36 }, frequency);
    view.yearlyButton->addTarget(ui::ControlEvent::TouchUpInside, [&view] { view.yearlyButtonClicked(); });
    // Passing no parent makes the field a row of the form itself, unlike the percentage field,
    // which goes inside a container.
    view.sipAmountTextField = scenes::planField(b, "sipAmountTextField", "Top Up Amount (₹)", { 24, 0, 327, 64 }, nullptr);
    view.sipAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    view.sipAmountTextField->addTarget(ui::ControlEvent::EditingChanged, [&view] { view.sipAmountEditingChanged(); });
    // Each amount's words take turns with its field's warning in one room, right under the field.
    view.sipAmountSpellLabel = b.add<DarkContentLabel>("sipAmountSpellLabel", { 24, 0, 327, amountWordsHeight });
    // The label shares its room with the warning, so it is limited to two lines within
    // amountWordsHeight.
    view.sipAmountSpellLabel->setNumberOfLines(2);
    FormRows::shareWarningRoom(*view.sipAmountTextField, *view.sipAmountSpellLabel);
    // Holds both the "OR" and the percentage field, so the two move or hide as a single row. The
    // field ends at 36 + 64 = 100, inside the container's 114.
    view.percentageContainerView = b.add<ui::View>("percentageContainerView", { 24, 0, 327, 114 });
    scenes::textLabel<DarkContentLabel>(b, "orLabel", "OR", { 0, 0, 327, 24 }, view.percentageContainerView)->setTextAlignment(ui::TextAlignment::Center);
    view.sipPercentageTextField = scenes::planField(b, "sipPercentageTextField", "Top Up Percentage (%)", { 0, 36, 327, 64 }, view.percentageContainerView);
    view.sipPercentageTextField->keyboardType = ui::KeyboardType::DecimalPad;
    view.sipPercentageTextField->addTarget(ui::ControlEvent::EditingChanged, [&view] { view.percentageEditingChanged(); });
    view.sipCapAmountTextField = scenes::planField(b, "sipCapAmountTextField", "Cap Amount (₹)", { 24, 0, 327, 64 }, nullptr);
    view.sipCapAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    view.sipCapAmountTextField->addTarget(ui::ControlEvent::EditingChanged, [&view] { view.sipCapAmountEditingChanged(); });
    view.sipCapAmountSpellLabel = b.add<DarkContentLabel>("sipCapAmountSpellLabel", { 24, 0, 327, amountWordsHeight });
    view.sipCapAmountSpellLabel->setNumberOfLines(2);
    FormRows::shareWarningRoom(*view.sipCapAmountTextField, *view.sipCapAmountSpellLabel);
    scenes::textLabel<DarkContentLabel>(b, "capOrLabel", "OR", { 24, 0, 327, 24 }, nullptr)->setTextAlignment(ui::TextAlignment::Center);
    // The outlet is endDateTextField but the view is named "capMonthTextField" and its caption
    // reads Cap Month, so a search for either name alone misses the other.
    view.endDateTextField = scenes::planField(b, "capMonthTextField", "Cap Month", { 24, 0, 327, 64 }, nullptr);
}

}

// The two pages go on the board passed in, while the top-up form is registered with Nib under its
// own name, so it is not a scene of the storyboard.
void registerSIPInstallmentScenes(ui::Storyboard& board)
{
    board.scene<SipInstallmentViewController>("SipInstallmentViewController", layoutInstalments);
    board.scene<SipPaymentViewController>("SipPaymentViewController", layoutPaymentPage);
    ui::Nib::registerView<SIPTopUpView>("SIPTopUpView", layoutTopUpForm);
}

}

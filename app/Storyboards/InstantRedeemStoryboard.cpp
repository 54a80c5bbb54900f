// The "InstantRedeem" storyboard: the wizard, its folio and scheme page and amount page, and the review.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/ReviewScene.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Fills the "InstantRedeem" storyboard: a wizard, two pages and a review, each scene pairing a
// controller type with a function that lays it out. The layout functions for the two pages create
// the views, store them in the controller's outlets and point button taps back at the controller's
// methods. Rows are placed from the frames of the rows above them, so views have to be added from
// the top of the page downwards. The tap handlers hold the controller by reference and count on it
// living as long as its buttons.
void layoutSourcePage(InstantRedeemSourceSchemeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double const width = scenes::contentWidth(b);
    vc.folioTextField = b.add<CustomTextField>("folioTextField", { 24, 16, width, 44 });
    vc.folioTextField->setPlaceholder("Select Folio");
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.schemeTextField = b.add<CustomTextField>("schemeTextField", { 24, nextFieldTop(*vc.folioTextField), width - 40, 44 });
    vc.schemeTextField->setPlaceholder("Select Scheme");
    // The button takes the 40 points the scheme field gave up, so the two together are as wide as
    // the folio field. With a width of 327 the field ends at 311 and the button runs from 311 to
    // 351.
    auto* list = b.add<ui::Button>("listButton", { 24 + width - 40, vc.schemeTextField->frame().minY(), 40, 44 });
    list->setTitle("▾", ui::ControlState::Normal);
    list->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    list->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    // The height is three rows of 28 and two gaps of 8: 84 + 16 = 100. With equal filling, a
    // fourth row or a larger spacing would squeeze the rows unless the height grows too.
    vc.schemeValueStcakView = b.add<ui::StackView>("schemeValueStcakView", { 24, belowWarningRoom(*vc.schemeTextField), width, 100 });
    vc.schemeValueStcakView->setAxis(ui::LayoutAxis::Vertical);
    vc.schemeValueStcakView->setSpacing(8);
    vc.schemeValueStcakView->setDistribution(ui::StackViewDistribution::FillEqually);
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 0, 0, width, 28 }, vc.schemeValueStcakView);
    // The builder returns a plain pointer, while the stack takes a shared one; shared_from_this
    // joins the label's existing ownership instead of starting a second. The order of these calls
    // is the order of the rows.
    vc.schemeValueStcakView->addArrangedSubview(vc.schemeNameLabel->shared_from_this());
    auto* caption = b.add<LightContentLabel>("availableAmountCaption", { 0, 36, width, 28 }, vc.schemeValueStcakView);
    caption->setText("Maximum amount available (₹)");
    vc.schemeValueStcakView->addArrangedSubview(caption->shared_from_this());
    vc.availableAmountLabel = b.add<DarkContentLabel>("availableAmountLabel", { 0, 72, width, 28 }, vc.schemeValueStcakView);
    vc.schemeValueStcakView->addArrangedSubview(vc.availableAmountLabel->shared_from_this());
    // The name and amount have no text yet, so a visible stack would show the caption alone.
    vc.schemeValueStcakView->setHidden(true);
}

void layoutAmountPage(InstantRedeemAmountViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double const width = scenes::contentWidth(b);
    // The amount first, where a small phone's keyboard leaves it in view; the conditions follow
    // it down the page, which scrolls above the wizard's bar and ends with them.
    auto* page = wizardPageScrollView(b);
    vc.valueTextField = b.add<CustomTextField>("valueTextField", { 24, 16, width, 44 }, page);
    vc.valueTextField->setPlaceholder("Enter Amount");
    vc.valueTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room; the link follows that room.
    vc.amoutSpellLabel = amountWordsRow(b, "amoutSpellLabel", *vc.valueTextField, 24, width, amountWordsHeight, page);
    // Placed from the words label's lower edge, so the words row must exist first.
    auto* exitLoad = b.add<ui::Button>("exitLoadButton", { 24, vc.amoutSpellLabel->frame().maxY() + FormRows::gap, width, 36 }, page);
    exitLoad->setTitle("Estimated Exit Load", ui::ControlState::Normal);
    exitLoad->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    exitLoad->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.exitLoadClicked(); });
    // Kept in a variable because the conditions label is framed twice, and both frames must start
    // at the same height.
    double conditionsTop = exitLoad->frame().maxY() + 16;
    vc.infoLabel = b.add<DarkContentLabel>("infoLabel", { 24, conditionsTop, width, 0 }, page);
    // Zero lifts the line limit; with a limit of one line the measurement below would come out one
    // line high.
    vc.infoLabel->setNumberOfLines(0);
    vc.infoLabel->setText(InstantRedeemAmountViewController::conditionsText);
    // Measured in the font its style gives it at its first layout, not the label's default.
    vc.infoLabel->layoutIfNeeded();
    // The width is fixed and 10000 is only a ceiling for the measurement; the height that comes
    // back replaces the 0 the label was created with.
    vc.infoLabel->setFrame({ 24, conditionsTop, width, vc.infoLabel->sizeThatFits({ width, 10000 }).height });
    // Has to come last: before the label gets its measured height, its lower edge is still at its
    // top and the page would end there, cutting the conditions off.
    scenes::endContentAtLowestRow(*page);
}
}

void registerInstantRedeemStoryboard()
{
    auto& board = ui::Storyboard::define("InstantRedeem");
    board.scene<MakeInstantRedeemViewController>("MakeInstantRedeemViewController", [](MakeInstantRedeemViewController& vc, ui::SceneBuilder& b) {
        // The wizard's layout takes a title as a third argument, so a lambda supplies it; the
        // other layouts already have the two-argument form and are passed as they are.
        layoutWizardScene(vc, b, "Instant Access Facility");
    });
    board.scene<InstantRedeemSourceSchemeViewController>("InstantRedeemSourceSchemeViewController", layoutSourcePage);
    board.scene<InstantRedeemAmountViewController>("InstantRedeemAmountViewController", layoutAmountPage);
    board.scene<InstantRedeemReviewViewController>("InstantRedeemReviewViewController", layoutReviewScene<InstantRedeemReviewViewController>);
}

}

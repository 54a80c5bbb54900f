// The "SWP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPReviewViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Laid out from the page's own width, so a 320-point phone keeps every field in view; it scrolls
// where warnings push the amount below the bar.
void layoutSwpTransferOption(SWPTransferOptionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    double half = (width - 60) / 2;
    auto* page = wizardPageScrollView(b);
    // A wheel stays up while the page is scrolled to the field under it.
    page->keyboardDismissMode = ui::KeyboardDismissMode::None;
    // Rows close enough for the page between the header and the bar of a 568-point phone; the
    // choices end where the frequency's floating caption starts.
    vc.fixedAmountButton = scenes::choiceButton<BalckTextButton>(b, "fixedAmountButton", "Fixed Amount", { 16, 8, 120, 36 }, page);
    vc.capitalAppreciationButton = scenes::choiceButton<BalckTextButton>(
        b, "capitalAppreciationButton", "Capital Appreciation", { 140, 8, width - 156, 36 }, page);
    vc.selectFrequencyTextField = scenes::planField(b, "selectFrequencyTextField", "Select Frequency", { 24, 56, inner, 40 }, page);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.selectDayTextField = scenes::planField(b, "selectDayTextField", "Day of Withdrawal", { 24, nextFieldTop(*vc.selectFrequencyTextField), inner, 40 }, page);
    double dates = nextFieldTop(*vc.selectDayTextField);
    vc.startDateTextField = scenes::planField(b, "startDateTextField", "Start Date", { 24, dates, half, 40 }, page);
    vc.endDateTextField = scenes::planField(b, "endDateTextField", "End Date", { 36 + half, dates, half, 40 }, page);
    double heading = belowWarningRoom(*vc.startDateTextField);
    vc.investmentLabelOption = b.add<GridHeadingLabel>("investmentLabelOption", { 24, heading, inner, 24 }, page);
    // The field's floating caption takes the 12 points above it: the field keeps clear of the heading.
    vc.investmentLabelOption->setText("Amount per Withdrawal");
    vc.stpAmountTextField = scenes::planField(b, "stpAmountTextField", "Amount", { 44, heading + 42, inner - 20, 40 }, page);
    vc.rupeeIconImgaeView = scenes::rupeeSign(b, "rupeeIconImgaeView", *vc.stpAmountTextField, page);
    vc.stpAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.amountSpellLabel = amountWordsRow(b, "amountSpellLabel", *vc.stpAmountTextField, 24, inner, amountWordsHeight, page);
    scenes::endContentAtLowestRow(*page);
}

}

void registerSWPStoryboard()
{
    auto& board = ui::Storyboard::define("SWP");
    board.scene<MakeSWPViewController>("MakeSWPViewController", [](MakeSWPViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make SWP");
    });
    board.scene<SWPTransferOptionViewController>("SWPTransferOptionViewController", layoutSwpTransferOption);
    board.scene<SWPReviewViewController>("SWPReviewViewController", [](SWPReviewViewController& vc, ui::SceneBuilder& b) {
        scenes::layoutPlanReview(vc, b, "Make SWP");
    });
}

}

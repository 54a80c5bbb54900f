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
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Laid out from the page's own width, so a 320-point phone keeps every field in view.
void layoutTransferOption(SWPTransferOptionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    double half = (width - 60) / 2;
    vc.fixedAmountButton = scenes::choiceButton<BalckTextButton>(b, "fixedAmountButton", "Fixed Amount", { 16, 10, half, 40 }, nullptr);
    vc.capitalAppreciationButton = scenes::choiceButton<BalckTextButton>(
        b, "capitalAppreciationButton", "Capital Appreciation", { 24 + half, 10, width - 32 - half, 40 }, nullptr);
    vc.selectFrequencyTextField = scenes::planField(b, "selectFrequencyTextField", "Select Frequency", { 24, 70, inner, 40 });
    vc.selectDayTextField = scenes::planField(b, "selectDayTextField", "Day of Withdrawal", { 24, 130, inner, 40 });
    vc.startDateTextField = scenes::planField(b, "startDateTextField", "Start Date", { 24, 190, half, 40 });
    vc.endDateTextField = scenes::planField(b, "endDateTextField", "End Date", { 36 + half, 190, half, 40 });
    vc.investmentLabelOption = b.add<GridHeadingLabel>("investmentLabelOption", { 24, 256, inner, 24 });
    vc.investmentLabelOption->setText("Amount per Withdrawal");
    vc.rupeeIconImgaeView = b.add<ui::ImageView>("rupeeIconImgaeView", { 24, 290, 16, 40 });
    vc.rupeeIconImgaeView->setImage(ui::Image::named("ic_rupee"));
    vc.stpAmountTextField = scenes::planField(b, "stpAmountTextField", "Amount", { 44, 290, inner - 20, 40 });
    vc.stpAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    vc.amountSpellLabel = b.add<DarkContentLabel>("amountSpellLabel", { 24, 356, inner, 44 });
    vc.amountSpellLabel->setNumberOfLines(2);
}

}

void registerSWPStoryboard()
{
    auto& board = ui::Storyboard::define("SWP");
    board.scene<MakeSWPViewController>("MakeSWPViewController", [](MakeSWPViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make SWP");
    });
    board.scene<SWPTransferOptionViewController>("SWPTransferOptionViewController", layoutTransferOption);
    board.scene<SWPReviewViewController>("SWPReviewViewController", [](SWPReviewViewController& vc, ui::SceneBuilder& b) {
        scenes::layoutPlanReview(vc, b, "Make SWP");
    });
}

}

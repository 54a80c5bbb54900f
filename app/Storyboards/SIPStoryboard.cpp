// The "SIP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Defines the "SIP" storyboard and lays out its scheme page, where a scheme is picked and a
// dividend option chosen. registerSIPStoryboard creates the board, adds the wizard and the scheme
// page, then passes the same board to three helpers that add the remaining scenes.
void layoutSipScheme(SipSchemeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    vc.schemeTextField = b.add<CustomTextField>("schemeTextField", { 24, 16, width - 88, 44 });
    vc.schemeTextField->setPlaceholder("Select Scheme");
    // Starts exactly where the field ends, so the two read as one control. At width 375 the field
    // runs from 24 to 311 and the arrow from 311 to 351.
    vc.listButton = b.add<ui::Button>("listButton", { width - 64, 16, 40, 44 });
    vc.listButton->setTitle("▾", ui::ControlState::Normal);
    vc.listButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.listButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 76, width - 48, 40 });
    vc.schemeNameLabel->setNumberOfLines(2);
    wordsInWarningRoom(*vc.schemeTextField, *vc.schemeNameLabel);
    vc.dividendView = b.add<ui::View>("dividendView", { 0, 124, width, 90 });
    auto* option = b.add<DarkContentLabel>("dividendOptionLabel", { 24, 0, width - 48, 30 }, vc.dividendView);
    option->setText("Dividend Option");
    // Each choice is half the width less 36, leaving 24 points at both edges and between them: at
    // 375, 24 to 175.5 and 199.5 to 351.
    vc.reinveestButton = scenes::choiceButton(b, "reinveestButton", "Re-Invest", { 24, 36, width / 2 - 36, 40 }, vc.dividendView);
    vc.payoutButton = scenes::choiceButton(b, "payoutButton", "Payout", { width / 2 + 12, 36, width / 2 - 36, 40 }, vc.dividendView);
}

}

void registerSIPStoryboard()
{
    // The board has to be defined first, because every registration below adds to this one
    // reference.
    auto& board = ui::Storyboard::define("SIP");
    board.scene<MakeSipViewController>("MakeSipViewController", [](MakeSipViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make SIP");
    });
    board.scene<SipSchemeViewController>("SipSchemeViewController", layoutSipScheme);
    registerSIPInstallmentScenes(board);
    registerSIPEndScenes(board);
    registerSIPTopUpScenes(board);
}

}

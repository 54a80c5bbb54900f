// The "Redemption" storyboard: the wizard, its value and payout bank pages, and the review.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Storyboards/ReviewScene.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/ValuePageScene.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"

#include <cmath>

namespace plenwick {

namespace {

/// One caption-and-value row of the bank details, across `width`.
DarkContentLabel* bankDetailRow(ui::SceneBuilder& b, ui::StackView* rows, double width, std::string const& name,
    std::string const& caption, std::string const& valueName)
{
    // A row has to be added twice over: the builder puts it in the view tree under its parent, and
    // addArrangedSubview hands it to the stack for arranging. The builder comes first, since
    // shared_from_this works only on an object that a shared pointer already owns.
    auto* row = b.add<ui::StackView>(name, { 0, 0, width, 28 }, rows);
    rows->addArrangedSubview(row->shared_from_this());
    row->setSpacing(8);
    row->setDistribution(ui::StackViewDistribution::FillEqually);
    // Rounding down keeps the split on a whole point, and the value takes what is left. For a
    // width of 327 the caption gets 159, the gap 8 and the value 160.
    double const half = std::floor((width - 8) / 2);
    auto* captionLabel = b.add<LightContentLabel>(name + "Caption", { 0, 0, half, 28 }, row);
    captionLabel->setText(caption);
    row->addArrangedSubview(captionLabel->shared_from_this());
    auto* value = b.add<DarkContentLabel>(valueName, { half + 8, 0, width - half - 8, 28 }, row);
    // No line limit, so a long value wraps and is not cut short.
    value->setNumberOfLines(0);
    row->addArrangedSubview(value->shared_from_this());
    return value;
}

// A bank field with two blocks below it in one container: the bank's details and a warning. The
// container hangs from the field's warning room, and its children use its coordinates, so the two
// blocks move with it.
void layoutBankPage(SelectBankViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double const width = scenes::contentWidth(b);
    vc.bankTextField = b.add<CustomTextField>("bankTextField", { 24, 16, width, 44 });
    vc.bankTextField->setPlaceholder("Select Bank");
    // Past the bank's warning room: nothing moves as its warning comes and goes.
    vc.bankDetailsView = b.add<ui::View>("bankDetailsView", { 24, belowWarningRoom(*vc.bankTextField), width, 220 });
    // 136 is exactly four rows of 28 and three gaps of 8. The warning below starts 8 further down,
    // at 144, so a fifth row would need this height, the warning's top and the container's 220
    // raised together.
    vc.bankDetailStackView = b.add<ui::StackView>("bankDetailStackView", { 0, 0, width, 136 }, vc.bankDetailsView);
    vc.bankDetailStackView->setAxis(ui::LayoutAxis::Vertical);
    vc.bankDetailStackView->setSpacing(8);
    // The rows appear in the order of these calls.
    vc.bankNameLabel = bankDetailRow(b, vc.bankDetailStackView, width, "bankNameView", "Bank Name", "bankNameLabel");
    vc.accNumberLabel = bankDetailRow(b, vc.bankDetailStackView, width, "accNumberView", "Account Number", "accNumberLabel");
    vc.ifscCodeLabel = bankDetailRow(b, vc.bankDetailStackView, width, "ifscCodeView", "IFSC Code", "ifscCodeLabel");
    vc.payoutLabel = bankDetailRow(b, vc.bankDetailStackView, width, "payoutStackView", "Payout Mode", "payoutLabel");
    // The helper returns only the value label, so the payout row is reached through the label's
    // parent. This gives the controller the whole row, caption included. It relies on the value
    // sitting directly in the row: with another view between them, the cast could give null.
    vc.payoutStackView = dynamic_cast<ui::StackView*>(vc.payoutLabel->superview());
    vc.warningStackView = b.add<ui::StackView>("warningStackView", { 0, 144, width, 64 }, vc.bankDetailsView);
    vc.bankWarningLabel = b.add<ui::Label>("bankWarningLabel", { 0, 0, width, 64 }, vc.warningStackView);
    vc.bankWarningLabel->setNumberOfLines(0);
    vc.warningStackView->addArrangedSubview(vc.bankWarningLabel->shared_from_this());
}
}

// Only hands the layouts over, to be run when a scene is built. The wizard and the value page are
// wrapped in lambdas that add a title; the bank page and the review already have the signature a
// scene expects.
void registerRedemptionStoryboard()
{
    auto& board = ui::Storyboard::define("Redemption");
    board.scene<MakeRedemptionViewController>("MakeRedemptionViewController", [](MakeRedemptionViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Redemption");
    });
    board.scene<RedeemSelectValueViewController>("RedeemSelectValueViewController", [](RedeemSelectValueViewController& vc, ui::SceneBuilder& b) {
        scenes::layoutValuePage(vc, b, "Redeem by");
    });
    board.scene<SelectBankViewController>("SelectBankViewController", layoutBankPage);
    board.scene<RedeemReviewViewController>("RedeemReviewViewController", layoutReviewScene<RedeemReviewViewController>);
}

}

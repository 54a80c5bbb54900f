// The "Purchase" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentModeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseReviewViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/UPIPaymentViewController.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/StackView.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "app/Storyboards/ReviewTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

using scenes::margin;
using scenes::widthOf;

// The page runs top to bottom at fixed positions with gaps of 8: the field at 16 to 60, the scheme
// name at 68 to 116, the dividend group at 124 to 204, and the amount group from 212. No top is
// computed from the view above it, so changing one height means moving the tops below it by hand.
// The tap handler holds the controller by reference, so the controller must outlive the button.
void layoutPurchaseScheme(PurchaseSchemeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = widthOf(b);
    double inner = width - 2 * margin;
    // The field gives up 40 of the inner width to the list button. Its right edge, margin + inner
    // - 40, equals width - margin - 40, which is where the button starts.
    vc.schemeTextField = pageField(b, "schemeTextField", "Select Scheme", { margin, 16, inner - 40, 44 });
    vc.listButton = b.add<ui::Button>("listButton", { width - margin - 40, 16, 40, 44 });
    vc.listButton->setTitle("▾", ui::ControlState::Normal);
    vc.listButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.listButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { margin, 68, inner, 48 });
    vc.schemeNameLabel->setNumberOfLines(2);
    // Both views are dereferenced here, so this call has to follow their creation. The scheme name
    // stands straight under the field, in the same space as the field's warning.
    wordsInWarningRoom(*vc.schemeTextField, *vc.schemeNameLabel);
    vc.dividendView = b.add<ui::View>("dividendView", { 0, 124, width, 80 });
    // A view added with a parent is placed in that parent's coordinates, so top 0 here is 124 on
    // the page.
    auto* option = b.add<DarkContentLabel>("dividendOptionLabel", { margin, 0, inner, 30 }, vc.dividendView);
    option->setText("Dividend Option");
    // Re-Invest and Payout share one row. Their column calls differ only in the index, 0 or 1 of
    // 2, so other values must be changed in both to keep them level.
    vc.reinveestButton = pageChoiceButton(b, "reinveestButton", "Re-Invest", pageColumn(b, 36, 0, 2, vc.dividendView, 40),
        vc.dividendView);
    vc.payoutButton = pageChoiceButton(b, "payoutButton", "Payout", pageColumn(b, 36, 1, 2, vc.dividendView, 40), vc.dividendView);
    // The height is a sum: 44 for the field, then the warning offset, the amount words and the
    // closing gap. Built from the shared constants, the group grows with them, and the words are
    // not left hanging below its edge.
    vc.amountView = b.add<ui::View>("amountView", { 0, 212, width, 44 + CustomTextField::warningTop + amountWordsHeight + FormRows::gap });
    vc.amountTextField = pageField(b, "amountTextField", "Amount (₹)", 0, vc.amountView);
    vc.amountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.amountsLabel = amountWordsRow(b, "amountsLabel", *vc.amountTextField, margin, inner, amountWordsHeight, vc.amountView);
}

// The bottom bar is built before the table because the table's height comes from the bar's top
// edge. With the header taking 88, a bar starting at 470 leaves a table of 382.
void layoutPurchaseReview(PurchaseReviewViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Review", [&vc] { vc.backAction(); }, [&vc] { vc.cancelTaped(); });
    double width = widthOf(b);
    auto* bar = bottomBar(b);
    vc.tableView = scenes::reviewTable(b, { 0, 88, width, bar->frame().minY() - 88 });
    // Save and submit are children of the bar and use its coordinates. Save takes 0 to 40 and
    // submit starts at 41, leaving a one-point line of the bar between them.
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bar);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bar);
    vc.submitButton->setTitle("Proceed to Pay", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedToPayAction(); });
}

// Fills one cell of the payment mode list. The width is passed in because the cell has a builder
// of its own, separate from the page's. The height of 56 must stay equal to the table's rowHeight,
// and the title (8 + 40 + 8) and the arrow (18 + 20 + 18) are centred in it.
void layoutPaymentModeCell(PaymentModeTableViewCell& cell, ui::SceneBuilder& b, double width)
{
    cell.setFrame({ 0, 0, width, 56 });
    cell.bgImageView = b.add<ui::ImageView>("bgImageView", { 8, 0, width - 16, 56 }, cell.contentView());
    // The title ends at width - 64 and the arrow starts at width - 45, so even a title that fills
    // its label stays 19 clear of the arrow.
    cell.titleLabel = b.add<DarkContentLabel>("titleLabel", { margin, 8, width - margin - 64, 40 }, cell.contentView());
    cell.arrowImageView = b.add<ui::ImageView>("arrowImageView", { width - 45, 18, 20, 20 }, cell.contentView());
    cell.arrowImageView->setImage(ui::Image::named("ic_rightArrow"));
}

/// The amount being paid, as the payment screens show it under their header.
ui::Label* modeAmountRow(ui::SceneBuilder& b)
{
    // Both payment screens call this, so a move here moves both. The row ends at 134, 16 above the
    // 150 where each screen puts its next view. The value starts 8 after the 100-wide caption and
    // ends at the right margin. The caption has no outlet; only the value label is returned, for
    // the caller to keep.
    double width = widthOf(b);
    auto* caption = b.add<DarkContentLabel>("amountCaptionLabel", { margin, 104, 100, 30 });
    caption->setText("Amount");
    return b.add<BlueContentLabel>("amountLabel", { margin + 108, 104, width - 2 * margin - 108, 30 });
}

// Builds the header, the amount row and a table that fills the rest of the screen. The table makes
// its cells through the factory registered below, which repeats in small what a scene does: create
// the object, lay it out, finish, wake it.
void layoutPaymentMode(PaymentModeViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Payment Mode", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    double width = widthOf(b);
    vc.amountLabel = modeAmountRow(b);
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 150, width, scenes::heightOf(b) - 150 });
    vc.tableView->rowHeight = 56;
    // The lines between the modes stay inside their card, which stands 8 in from each side.
    vc.tableView->separatorInset = { 0, margin, 0, 16 };
    // The width is captured by value, so the factory can still run after this function has
    // returned and its locals are gone. Code asking the table for a cell has to use this same
    // identifier.
    vc.tableView->registerCell("PaymentModeTableViewCell", [width] {
        auto cell = std::make_shared<PaymentModeTableViewCell>(ui::Coder { "PaymentModeTableViewCell" });
        // The order matters: the layout fills the cell's outlets, finish closes the builder, and
        // awakeFromNib comes last so that the cell's own setup finds its outlets in place.
        ui::SceneBuilder cellBuilder(*cell, nullptr);
        layoutPaymentModeCell(*cell, cellBuilder, width);
        cellBuilder.finish();
        cell->awakeFromNib();
        return cell;
    });
}

// Offers two ways on: proceed with a chosen folio, or open a new one for self or a minor. All that
// stands below the folio field is placed from one value, the top of Proceed. If that is 200, the
// OR row is at 270 and the new folio group runs from 310 to 470.
void layoutFolioOption(FolioOptionViewController& vc, ui::SceneBuilder& b)
{
    vc.titleLabel = cancelHomeHeader(b, "Make Purchase", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); });
    double width = widthOf(b);
    double inner = width - 2 * margin;
    vc.folioTextField = pageField(b, "folioTextField", "Select Folio", 120);
    // Past the folio's warning room: nothing moves as its warning comes and goes.
    double proceed = belowWarningRoom(*vc.folioTextField);
    vc.proceedButton = b.add<BlueButton>("proceedButton", { margin, proceed, inner, 48 });
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
    vc.proceedButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedAction(); });
    // This view is already inset by the margin, so its label starts at 0. The new folio group
    // below spans the full width instead, and its children add the margin themselves.
    vc.orView = b.add<ui::View>("orView", { margin, proceed + 70, inner, 30 });
    auto* orLabel = b.add<DarkContentLabel>("orLabel", { 0, 0, inner, 30 }, vc.orView);
    orLabel->setText("OR");
    orLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.newFolioCreationView = b.add<ui::View>("newFolioCreationView", { 0, proceed + 110, width, 160 });
    auto* caption = b.add<DarkContentLabel>("newFolioLabel", { margin, 0, inner, 30 }, vc.newFolioCreationView);
    caption->setText("Open a new folio for");
    vc.selfButton = pageChoiceButton(b, "selfButton", "Self", pageColumn(b, 36, 0, 2, vc.newFolioCreationView, 40),
        vc.newFolioCreationView);
    // Self is the starting choice. It is set straight on the button, not through selfMinorAction,
    // so the controller's handler is not called from here while the scene is still being built.
    vc.selfButton->setSelected(true);
    // Self and Minor call the same method, which tells them apart by the button it is given. The
    // outlet is read at the time of the tap, through the controller.
    vc.selfButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.selfButton); });
    vc.minorButton = pageChoiceButton(b, "minorButton", "Minor", pageColumn(b, 36, 1, 2, vc.newFolioCreationView, 40),
        vc.newFolioCreationView);
    vc.minorButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.minorButton); });
    auto* create = b.add<BluishTextButton>("newFolioButton", { margin, 100, inner, 48 }, vc.newFolioCreationView);
    create->setTitle("Create New Folio", ui::ControlState::Normal);
    create->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedWithNewFolioAction(); });
}

// The address field and Verify share the row at 150. The field ends at width - margin - 97 and the
// button starts at width - margin - 89, a gap of 8. The views below that row hang from the bottom
// of the address field's warning room.
void layoutUPIPayment(UPIPaymentViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "UPI", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    double width = widthOf(b);
    double inner = width - 2 * margin;
    vc.amountLabel = modeAmountRow(b);
    vc.paymentAddressTextField = pageField(b, "paymentAddressTextField", "Virtual Payment Address", { margin, 150, inner - 97, 44 });
    vc.verifyButton = b.add<BluishTextButton>("verifyButton", { width - margin - 89, 150, 89, 44 });
    vc.verifyButton->setTitle("Verify", ui::ControlState::Normal);
    // Past the address's warning room: nothing moves as its warning comes and goes.
    double verified = belowWarningRoom(*vc.paymentAddressTextField);
    // The tops further down are written for a verified block at 214, and shift carries them along
    // when the block really starts elsewhere. If verified is 220, shift is 6 and the check box
    // lands at 306, the declaration at 302 and Proceed at 386. The distances between them stay the
    // same.
    double shift = verified - 214;
    vc.verifiedInfoView = b.add<ui::StackView>("verifiedInfoView", { margin, verified, inner, 60 });
    // The two labels are placed by their frames, 0 to 28 and 30 to 58, inside the block's 60.
    vc.nameLabel = b.add<LightContentLabel>("nameLabel", { 0, 0, inner, 28 }, vc.verifiedInfoView);
    vc.verifiedLabel = b.add<LightContentLabel>("verifiedLabel", { 0, 30, inner, 28 }, vc.verifiedInfoView);
    vc.checkButton = b.add<ui::Button>("checkButton", { margin, 300 + shift, 32, 32 });
    // The box glyph follows the selected state through the two titles, so code that flips the
    // state need not touch the text.
    vc.checkButton->setTitle("☐", ui::ControlState::Normal);
    vc.checkButton->setTitle("☑", ui::ControlState::Selected);
    vc.checkButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.checkButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.declarationButtonChecked(); });
    // The text starts 8 after the 32-wide check box. With the line limit at 0 it wraps to as many
    // lines as it needs within its 60 points.
    auto* declaration = b.add<DarkContentLabel>("declarationLabel", { margin + 40, 296 + shift, inner - 40, 60 });
    declaration->setNumberOfLines(0);
    declaration->setText("I confirm that the payment is made from my own bank account.");
    vc.proceedButton = b.add<BluishTextButton>("proceedButton", { margin, 380 + shift, inner, 48 });
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
}

}

// Registers the scenes under the names by which they are asked for. No layout function is called
// here; each is only handed over, so this must have run before a scene of the storyboard is
// requested.
void registerPurchaseStoryboard()
{
    auto& board = ui::Storyboard::define("Purchase");
    board.scene<FolioOptionViewController>("FolioOptionViewController", layoutFolioOption);
    // The wizard layout also takes a title, which a scene's layout function has no room for, so a
    // lambda supplies it.
    board.scene<MakePurchaseViewController>("MakePurchaseViewController", [](MakePurchaseViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make Purchase");
    });
    board.scene<PurchaseSchemeViewController>("PurchaseSchemeViewController", layoutPurchaseScheme);
    board.scene<PurchaseReviewViewController>("PurchaseReviewViewController", layoutPurchaseReview);
    board.scene<PaymentModeViewController>("PaymentModeViewController", layoutPaymentMode);
    board.scene<UPIPaymentViewController>("UPIPaymentViewController", layoutUPIPayment);
    // Adds further payment scenes to this same board, so their names must not clash with the ones
    // above.
    registerPurchasePaymentScenes(board);
}

}

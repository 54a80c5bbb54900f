// The "Purchase" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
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
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* header, std::string name, std::string title, ui::Rect frame)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, header);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    return button;
}

void layoutPurchaseScheme(PurchaseSchemeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    vc.schemeTextField = pageField(b, "schemeTextField", "Select Scheme", { 24, 16, 287, 44 });
    vc.listButton = b.add<ui::Button>("listButton", { 311, 16, 40, 44 });
    vc.listButton->setTitle("▾", ui::ControlState::Normal);
    vc.listButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.listButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 76, 327, 40 });
    vc.schemeNameLabel->setNumberOfLines(2);
    vc.dividendView = b.add<ui::View>("dividendView", { 0, 124, 375, 90 });
    auto* option = b.add<DarkContentLabel>("dividendOptionLabel", { 24, 0, 327, 30 }, vc.dividendView);
    option->setText("Dividend Option");
    vc.reinveestButton = pageChoiceButton(b, "reinveestButton", "Re-Invest", { 24, 36, 150, 40 }, vc.dividendView);
    vc.payoutButton = pageChoiceButton(b, "payoutButton", "Payout", { 201, 36, 150, 40 }, vc.dividendView);
    vc.amountView = b.add<ui::View>("amountView", { 0, 222, 375, 160 });
    vc.amountTextField = pageField(b, "amountTextField", "Amount (₹)", { 24, 0, 327, 44 }, vc.amountView);
    vc.amountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    vc.amountsLabel = b.add<DarkContentLabel>("amountsLabel", { 24, 80, 327, 60 }, vc.amountView);
    vc.amountsLabel->setNumberOfLines(0);
}

void layoutPurchaseReview(PurchaseReviewViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Review", [&vc] { vc.backAction(); }, [&vc] { vc.cancelTaped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, 375, 635 });
    vc.tableView->allowsSelection = false;
    auto* bar = b.add<ui::View>("bottomView", { 0, 723, 375, 89 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, 375, 40 }, bar);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, 375, 48 }, bar);
    vc.submitButton->setTitle("Proceed to Pay", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedToPayAction(); });
}

std::shared_ptr<ui::TableViewCell> makePaymentModeCell()
{
    auto cell = std::make_shared<PaymentModeTableViewCell>(ui::Coder { "PaymentModeTableViewCell" });
    cell->setFrame({ 0, 0, 375, 56 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->bgImageView = b.add<ui::ImageView>("bgImageView", { 8, 0, 359, 56 }, cell->contentView());
    cell->titleLabel = b.add<DarkContentLabel>("titleLabel", { 24, 8, 290, 40 }, cell->contentView());
    cell->arrowImageView = b.add<ui::ImageView>("arrowImageView", { 330, 18, 20, 20 }, cell->contentView());
    cell->arrowImageView->setImage(ui::Image::named("ic_rightArrow"));
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutPaymentMode(PaymentModeViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Payment Mode", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    auto* caption = b.add<DarkContentLabel>("amountCaptionLabel", { 24, 104, 150, 30 });
    caption->setText("Amount");
    vc.amountLabel = b.add<BlueContentLabel>("amountLabel", { 180, 104, 171, 30 });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 150, 375, 600 });
    vc.tableView->rowHeight = 56;
    vc.tableView->registerCell("PaymentModeTableViewCell", makePaymentModeCell);
}

void layoutFolioOption(FolioOptionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    headerButton(b, header, "cancelButton", "Cancel", { 8, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });
    headerButton(b, header, "homeButton", "Home", { 295, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.homeAction(); });
    vc.titleLabel = b.add<NavTitleLabel>("titleLabel", { 88, 44, 199, 44 }, header);
    vc.titleLabel->setText("Make Purchase");
    vc.titleLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.folioTextField = pageField(b, "folioTextField", "Select Folio", { 24, 120, 327, 44 });
    vc.proceedButton = b.add<BlueButton>("proceedButton", { 24, 200, 327, 48 });
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
    vc.proceedButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedAction(); });
    vc.orView = b.add<ui::View>("orView", { 24, 270, 327, 30 });
    auto* orLabel = b.add<DarkContentLabel>("orLabel", { 0, 0, 327, 30 }, vc.orView);
    orLabel->setText("OR");
    orLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.newFolioCreationView = b.add<ui::View>("newFolioCreationView", { 0, 310, 375, 160 });
    auto* caption = b.add<DarkContentLabel>("newFolioLabel", { 24, 0, 327, 30 }, vc.newFolioCreationView);
    caption->setText("Open a new folio for");
    vc.selfButton = pageChoiceButton(b, "selfButton", "Self", { 24, 36, 150, 40 }, vc.newFolioCreationView);
    vc.selfButton->setSelected(true);
    vc.selfButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.selfButton); });
    vc.minorButton = pageChoiceButton(b, "minorButton", "Minor", { 201, 36, 150, 40 }, vc.newFolioCreationView);
    vc.minorButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfMinorAction(vc.minorButton); });
    auto* create = b.add<BluishTextButton>("newFolioButton", { 24, 100, 327, 48 }, vc.newFolioCreationView);
    create->setTitle("Create New Folio", ui::ControlState::Normal);
    create->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.proceedWithNewFolioAction(); });
}

void layoutUPIPayment(UPIPaymentViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "UPI", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    auto* caption = b.add<DarkContentLabel>("amountCaptionLabel", { 24, 104, 150, 30 });
    caption->setText("Amount");
    vc.amountLabel = b.add<BlueContentLabel>("amountLabel", { 180, 104, 171, 30 });
    vc.paymentAddressTextField = pageField(b, "paymentAddressTextField", "Virtual Payment Address", { 24, 150, 230, 44 });
    vc.verifyButton = b.add<BluishTextButton>("verifyButton", { 262, 150, 89, 44 });
    vc.verifyButton->setTitle("Verify", ui::ControlState::Normal);
    vc.verifiedInfoView = b.add<ui::StackView>("verifiedInfoView", { 24, 214, 327, 60 });
    vc.nameLabel = b.add<LightContentLabel>("nameLabel", { 0, 0, 327, 28 }, vc.verifiedInfoView);
    vc.verifiedLabel = b.add<LightContentLabel>("verifiedLabel", { 0, 30, 327, 28 }, vc.verifiedInfoView);
    vc.checkButton = b.add<ui::Button>("checkButton", { 24, 300, 32, 32 });
    vc.checkButton->setTitle("☐", ui::ControlState::Normal);
    vc.checkButton->setTitle("☑", ui::ControlState::Selected);
    vc.checkButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.checkButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.declarationButtonChecked(); });
    auto* declaration = b.add<DarkContentLabel>("declarationLabel", { 64, 296, 287, 60 });
    declaration->setNumberOfLines(0);
    declaration->setText("I confirm that the payment is made from my own bank account.");
    vc.proceedButton = b.add<BluishTextButton>("proceedButton", { 24, 380, 327, 48 });
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
}

}

void registerPurchaseStoryboard()
{
    auto& board = ui::Storyboard::define("Purchase");
    board.scene<FolioOptionViewController>("FolioOptionViewController", layoutFolioOption);
    board.scene<MakePurchaseViewController>("MakePurchaseViewController", [](MakePurchaseViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Make Purchase");
    });
    board.scene<PurchaseSchemeViewController>("PurchaseSchemeViewController", layoutPurchaseScheme);
    board.scene<PurchaseReviewViewController>("PurchaseReviewViewController", layoutPurchaseReview);
    board.scene<PaymentModeViewController>("PaymentModeViewController", layoutPaymentMode);
    board.scene<UPIPaymentViewController>("UPIPaymentViewController", layoutUPIPayment);
    registerPurchasePaymentScenes(board);
}

}

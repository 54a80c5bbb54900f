// The payment scenes of the "Purchase" storyboard: net banking, the gateway page, NEFT/RTGS,
// the fund transfer and the one-time mandate.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/NEFTPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/OTMPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentWebViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/ZORVFundsPaymentViewController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebView.h"

#include <functional>

namespace plenwick {

namespace {

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* header, std::string name, std::string title, ui::Rect frame,
    std::function<void()> action)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, header);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

/// A dark header with Back, the title and Cancel over a white page.
void paymentHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    headerButton(b, header, "backButton", "Back", { 8, 44, 72, 44 }, std::move(back));
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, 199, 44 }, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    if (cancel)
        headerButton(b, header, "cancelButton", "Cancel", { 295, 44, 72, 44 }, std::move(cancel));
}

CustomTextField* field(ui::SceneBuilder& b, std::string name, std::string placeholder, double y, ui::View* parent = nullptr)
{
    auto* textField = b.add<CustomTextField>(std::move(name), { 24, y, 327, 40 }, parent);
    textField->setPlaceholder(std::move(placeholder));
    return textField;
}

/// The declaration tick box with its text, and Proceed below it.
template<class Screen>
void declarationAndProceed(Screen& vc, ui::SceneBuilder& b, double y)
{
    vc.checkButton = b.add<ui::Button>("checkButton", { 24, y, 32, 32 });
    vc.checkButton->setTitle("\u2610", ui::ControlState::Normal);
    vc.checkButton->setTitle("\u2611", ui::ControlState::Selected);
    vc.checkButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.checkButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.declarationButtonChecked(); });
    auto* declaration = b.add<DarkContentLabel>("declarationLabel", { 64, y - 4, 287, 60 });
    declaration->setNumberOfLines(0);
    declaration->setText("I confirm that the payment is made from my own bank account and that I have read the scheme "
                         "documents.");
    vc.proceedButton = b.add<BluishTextButton>("proceedButton", { 24, y + 72, 327, 48 });
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
}

ui::Label* amountRow(ui::SceneBuilder& b, double y)
{
    auto* caption = b.add<LightContentLabel>("amountCaption", { 24, y, 160, 24 });
    caption->setText("Amount");
    return b.add<DarkContentLabel>("amountLabel", { 184, y, 167, 24 });
}

void layoutCardTypeSelection(CardTypeSelctionViewController& vc, ui::SceneBuilder& b)
{
    paymentHeader(b, "Netbanking", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    vc.amountLabel = amountRow(b, 104);
    vc.selectCardView = b.add<ui::View>("selectCardView", { 0, 140, 375, 56 });
    vc.visaButton = b.add<ui::Button>("visaButton", { 24, 4, 150, 48 }, vc.selectCardView);
    vc.visaButton->setTitle("VISA", ui::ControlState::Normal);
    vc.visaButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.maestroButton = b.add<ui::Button>("maestroButton", { 200, 4, 150, 48 }, vc.selectCardView);
    vc.maestroButton->setTitle("Maestro", ui::ControlState::Normal);
    vc.maestroButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.bankView = b.add<ui::View>("bankView", { 0, 204, 375, 72 });
    vc.bankTextField = field(b, "bankTextField", "Select Bank", 16, vc.bankView);
    vc.accNumberView = b.add<ui::View>("accNumberView", { 0, 284, 375, 72 });
    vc.accNumberField = field(b, "accNumberField", "Select Account Number", 16, vc.accNumberView);
    declarationAndProceed(vc, b, 380);
}

void layoutPaymentWeb(PaymentWebViewController& vc, ui::SceneBuilder& b)
{
    paymentHeader(b, "Payment", [&vc] { vc.backBtnAction(); }, nullptr);
    vc.webView = b.add<ui::WebView>("webView", { 0, 88, 375, 724 });
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { 167, 430, 40, 40 });
}

void layoutNEFTPayment(NEFTPaymentViewController& vc, ui::SceneBuilder& b)
{
    paymentHeader(b, "NEFT/RTGS", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    vc.bankNameField = field(b, "bankNameField", "Bank Name", 110);
    vc.branchNameField = field(b, "branchNameField", "Branch Name", 180);
    vc.accountNumberField = field(b, "accountNumberField", "Account Number", 250);
    vc.verifyAccNoField = field(b, "verifyAccNoField", "Confirm Account Number", 320);
    vc.ifscCodeField = field(b, "ifscCodeField", "IFSC Code", 390);
    vc.utrNoField = field(b, "utrNoField", "UTR Number", 460);
    vc.verifyUTRNoField = field(b, "verifyUTRNoField", "Confirm UTR Number", 530);
    declarationAndProceed(vc, b, 610);
}

void layoutZORVFundsPayment(ZORVFundsPaymentViewController& vc, ui::SceneBuilder& b)
{
    paymentHeader(b, "ZORV Fund Transfer", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    vc.schemeAccNoField = field(b, "schemeAccNoField", "Scheme Account Number", 110);
    vc.investorAccNoField = field(b, "investorAccNoField", "Investor Account Number", 180);
    vc.cnfInvestorAccNoField = field(b, "cnfInvestorAccNoField", "Confirm Investor Account Number", 250);
    vc.bankReferenceNoField = field(b, "bankReferenceNoField", "Bank Reference Number", 320);
    vc.cnfBankReferenceNoField = field(b, "cnfBankReferenceNoField", "Confirm Bank Reference Number", 390);
    vc.accHolderNameField = field(b, "accHolderNameField", "Account Holder Name", 460);
    vc.bankBranchNameField = field(b, "bankBranchNameField", "Bank Branch Name", 530);
    declarationAndProceed(vc, b, 610);
}

LightContentLabel* detailRow(ui::SceneBuilder& b, ui::StackView* stack, std::string name, std::string caption, double y)
{
    auto* row = b.add<ui::View>(name + "Row", { 0, y, 327, 28 }, stack);
    auto* title = b.add<LightContentLabel>(name + "Caption", { 0, 2, 160, 24 }, row);
    title->setText(std::move(caption));
    return b.add<LightContentLabel>(std::move(name), { 160, 2, 167, 24 }, row);
}

void layoutOTMPayment(OTMPaymentViewController& vc, ui::SceneBuilder& b)
{
    paymentHeader(b, "OTM", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    vc.amountLabel = amountRow(b, 104);
    vc.bankTextField = field(b, "bankTextField", "Select Bank", 150);
    vc.bankInfoView = b.add<ui::StackView>("bankInfoView", { 24, 220, 327, 84 });
    vc.maxAmountLabel = detailRow(b, vc.bankInfoView, "maxAmountLabel", "Maximum Amount", 0);
    vc.umrnNoLabel = detailRow(b, vc.bankInfoView, "umrnNoLabel", "UMRN", 28);
    vc.expiryDateLabel = detailRow(b, vc.bankInfoView, "expiryDateLabel", "Expiry Date", 56);
    vc.maxAmountValidationLabel = b.add<ui::Label>("maxAmountValidationLabel", { 24, 310, 327, 44 });
    vc.maxAmountValidationLabel->setNumberOfLines(0);
    vc.maxAmountValidationLabel->setFont(AppFonts::regular(12));
    vc.maxAmountValidationLabel->setTextColor(ui::Color::rgb255(242, 22, 22));
    declarationAndProceed(vc, b, 370);
}

}

void registerPurchasePaymentScenes(ui::Storyboard& board)
{
    board.scene<CardTypeSelctionViewController>("CardTypeSelctionViewController", layoutCardTypeSelection);
    board.scene<PaymentWebViewController>("PaymentWebViewController", layoutPaymentWeb);
    board.scene<NEFTPaymentViewController>("NEFTPaymentViewController", layoutNEFTPayment);
    board.scene<ZORVFundsPaymentViewController>("ZORVFundsPaymentViewController", layoutZORVFundsPayment);
    board.scene<OTMPaymentViewController>("OTMPaymentViewController", layoutOTMPayment);
}

}

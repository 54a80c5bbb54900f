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
#include "app/Storyboards/FormSceneParts.h"
#include "app/CustomViews/FormRows.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/WebView.h"

#include <initializer_list>
#include <tuple>

namespace plenwick {

namespace {

using scenes::margin;
using scenes::widthOf;

CustomTextField* paymentField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y, ui::View* parent = nullptr)
{
    return pageField(b, std::move(name), std::move(placeholder), pageColumn(b, y, 0, 1, parent, 40), parent);
}

/// The declaration tick box with its text, and Proceed below it.
template<class Screen>
void declarationAndProceed(Screen& vc, ui::SceneBuilder& b, double y, ui::View* parent = nullptr)
{
    double inner = (parent ? parent->bounds().width() : widthOf(b)) - 2 * margin;
    vc.checkButton = b.add<ui::Button>("checkButton", { margin, y, 32, 32 }, parent);
    vc.checkButton->setTitle("\u2610", ui::ControlState::Normal);
    vc.checkButton->setTitle("\u2611", ui::ControlState::Selected);
    vc.checkButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.checkButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.declarationButtonChecked(); });
    auto* declaration = b.add<DarkContentLabel>("declarationLabel", { margin + 40, y - 4, inner - 40, 76 }, parent);
    declaration->setNumberOfLines(0);
    declaration->setText("I confirm that the payment is made from my own bank account and that I have read the scheme "
                         "documents.");
    vc.proceedButton = b.add<BluishTextButton>("proceedButton", { margin, y + 80, inner, 48 }, parent);
    vc.proceedButton->setTitle("Proceed", ui::ControlState::Normal);
}

ui::Label* paymentAmountRow(ui::SceneBuilder& b, double y, ui::View* parent = nullptr)
{
    double inner = (parent ? parent->bounds().width() : widthOf(b)) - 2 * margin;
    auto* caption = b.add<LightContentLabel>("amountCaption", { margin, y, 120, 24 }, parent);
    caption->setText("Amount");
    return b.add<DarkContentLabel>("amountLabel", { margin + 128, y, inner - 128, 24 }, parent);
}

/// The screen below the header, scrolling when what is laid into it does not fit the phone
/// (`scenes::endContentAtLowestRow` once it is laid out).
ui::ScrollView* body(ui::SceneBuilder& b)
{
    return pageScrollView(b, 88);
}

void layoutCardTypeSelection(CardTypeSelctionViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Netbanking", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    double width = widthOf(b);
    auto* page = body(b);
    vc.amountLabel = paymentAmountRow(b, 16, page);
    vc.selectCardView = b.add<ui::View>("selectCardView", { 0, 52, width, 56 }, page);
    vc.visaButton = b.add<ui::Button>("visaButton", pageColumn(b, 4, 0, 2, vc.selectCardView, 48), vc.selectCardView);
    vc.visaButton->setTitle("VISA", ui::ControlState::Normal);
    vc.visaButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.maestroButton = b.add<ui::Button>("maestroButton", pageColumn(b, 4, 1, 2, vc.selectCardView, 48), vc.selectCardView);
    vc.maestroButton->setTitle("Maestro", ui::ControlState::Normal);
    vc.maestroButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    // Each row holds its field's warning room: nothing below moves as a warning comes and goes.
    double row = 16 + 40 + CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap;
    vc.bankView = b.add<ui::View>("bankView", { 0, 116, width, row }, page);
    vc.bankTextField = paymentField(b, "bankTextField", "Select Bank", 16, vc.bankView);
    vc.accNumberView = b.add<ui::View>("accNumberView", { 0, vc.bankView->frame().maxY(), width, row }, page);
    vc.accNumberField = paymentField(b, "accNumberField", "Select Account Number", 16, vc.accNumberView);
    declarationAndProceed(vc, b, vc.accNumberView->frame().maxY() + 4, page);
    scenes::endContentAtLowestRow(*page);
}

void layoutPaymentWeb(PaymentWebViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Payment", [&vc] { vc.backBtnAction(); }, nullptr);
    double width = widthOf(b);
    double height = scenes::heightOf(b);
    vc.webView = b.add<ui::WebView>("webView", { 0, 88, width, height - 88 });
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { width / 2 - 20, height / 2 + 24, 40, 40 });
}

using FieldSpec = std::tuple<ui::Outlet<CustomTextField>*, char const*, char const*>;

/// A transfer's screen: its fields one under another, then the declaration and Proceed,
/// scrolling where the phone is short.
template<class Screen>
void layoutTransfer(Screen& vc, ui::SceneBuilder& b, std::string const& title, std::initializer_list<FieldSpec> fields)
{
    backCancelHeader(b, title, [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    auto* page = body(b);
    double y = 22;
    CustomTextField* last = nullptr;
    // Each field keeps its warning's room, the next field's caption clear of it.
    for (auto [outlet, name, placeholder] : fields) {
        last = paymentField(b, name, placeholder, last ? nextFieldTop(*last) : y, page);
        *outlet = last;
    }
    // The declaration's text stands 4 points over its tick: it follows the last field's warning room.
    declarationAndProceed(vc, b, (last ? belowWarningRoom(*last) : y) + 4, page);
    scenes::endContentAtLowestRow(*page);
}

void layoutNEFTPayment(NEFTPaymentViewController& vc, ui::SceneBuilder& b)
{
    layoutTransfer(vc, b, "NEFT/RTGS", {
        { &vc.bankNameField, "bankNameField", "Bank Name" },
        { &vc.branchNameField, "branchNameField", "Branch Name" },
        { &vc.accountNumberField, "accountNumberField", "Account Number" },
        { &vc.verifyAccNoField, "verifyAccNoField", "Confirm Account Number" },
        { &vc.ifscCodeField, "ifscCodeField", "IFSC Code" },
        { &vc.utrNoField, "utrNoField", "UTR Number" },
        { &vc.verifyUTRNoField, "verifyUTRNoField", "Confirm UTR Number" },
    });
}

void layoutZORVFundsPayment(ZORVFundsPaymentViewController& vc, ui::SceneBuilder& b)
{
    layoutTransfer(vc, b, "ZORV Fund Transfer", {
        { &vc.schemeAccNoField, "schemeAccNoField", "Scheme Account Number" },
        { &vc.investorAccNoField, "investorAccNoField", "Investor Account Number" },
        { &vc.cnfInvestorAccNoField, "cnfInvestorAccNoField", "Confirm Investor Account Number" },
        { &vc.bankReferenceNoField, "bankReferenceNoField", "Bank Reference Number" },
        { &vc.cnfBankReferenceNoField, "cnfBankReferenceNoField", "Confirm Bank Reference Number" },
        { &vc.accHolderNameField, "accHolderNameField", "Account Holder Name" },
        { &vc.bankBranchNameField, "bankBranchNameField", "Bank Branch Name" },
    });
}

// A mandate's reference: its UMRN runs to 20 characters.
constexpr int umrnLength = 20;

/// A caption with its value beside it, on a row 28 points tall; a value given more `lines` breaks
/// onto the next anywhere (a reference has no spaces) rather than losing its end, its row and its
/// caption growing with it.
LightContentLabel* otmDetailRow(ui::SceneBuilder& b, ui::StackView* stack, std::string name, std::string caption, double y, int lines = 1)
{
    double width = stack->bounds().width();
    auto* row = b.add<ui::View>(name + "Row", { 0, y, width, 28 }, stack);
    auto* title = b.add<LightContentLabel>(name + "Caption", { 0, 2, 140, 24 }, row);
    title->setText(std::move(caption));
    auto* value = b.add<LightContentLabel>(std::move(name), { 144, 2, width - 144, 24 }, row);
    if (lines > 1) {
        double tall = ui::textSize("0", value->font(), -1, 1).height * lines;
        value->setNumberOfLines(lines);
        value->setLineBreakMode(ui::LineBreakMode::ByCharWrapping);
        value->setFrame({ 144, 2, width - 144, tall });
        title->setFrame({ 0, 2, 140, tall });
        row->setFrame({ 0, y, width, tall + 4 });
    }
    return value;
}

void layoutOTMPayment(OTMPaymentViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "OTM", [&vc] { vc.backAction(); }, [&vc] { vc.cancelAction(); });
    double inner = widthOf(b) - 2 * margin;
    auto* page = body(b);
    vc.amountLabel = paymentAmountRow(b, 16, page);
    vc.bankTextField = paymentField(b, "bankTextField", "Select Bank", 62, page);
    // Past the bank's warning room: nothing moves as its warning comes and goes.
    double info = belowWarningRoom(*vc.bankTextField);
    vc.bankInfoView = b.add<ui::StackView>("bankInfoView", { margin, info, inner, 84 }, page);
    vc.maxAmountLabel = otmDetailRow(b, vc.bankInfoView, "maxAmountLabel", "Maximum Amount", 0);
    // The number is what the bank knows the mandate by: where one line does not hold it, two do.
    bool narrow = ui::textSize(std::string(umrnLength, '0'), vc.maxAmountLabel->font(), -1, 1).width > vc.maxAmountLabel->bounds().width();
    vc.umrnNoLabel = otmDetailRow(b, vc.bankInfoView, "umrnNoLabel", "UMRN", 28, narrow ? 2 : 1);
    double expiry = vc.umrnNoLabel->superview()->frame().maxY();
    vc.expiryDateLabel = otmDetailRow(b, vc.bankInfoView, "expiryDateLabel", "Expiry Date", expiry);
    vc.bankInfoView->setFrame({ margin, info, inner, expiry + 28 });
    // What follows keeps its distance under the rows.
    double shift = info - 132 + (expiry - 56);
    vc.maxAmountValidationLabel = b.add<ui::Label>("maxAmountValidationLabel", { margin, 222 + shift, inner, 44 }, page);
    vc.maxAmountValidationLabel->setNumberOfLines(0);
    vc.maxAmountValidationLabel->setFont(AppFonts::regular(12));
    vc.maxAmountValidationLabel->setTextColor(ui::Color::rgb255(242, 22, 22));
    declarationAndProceed(vc, b, 282 + shift, page);
    scenes::endContentAtLowestRow(*page);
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

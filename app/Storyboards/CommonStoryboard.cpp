// The "Common" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/NetbankingPopupViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/WebViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace plenwick {

namespace {

/// A dimmed backdrop over the screen below, as the pop-ups show, and the white card centred on
/// it, `height` high across the phone's width.
CardView* popUpCard(ui::ViewController& vc, ui::SceneBuilder& b, double height)
{
    // OverFullScreen keeps the presenting screen in place beneath this one, which is why the
    // half-transparent black shows it dimmed. With a plain full-screen style there could be
    // nothing under the backdrop to see.
    vc.modalPresentationStyle = ui::ModalPresentationStyle::OverFullScreen;
    b.root().setBackgroundColor(ui::Color::black().withAlphaComponent(0.5));
    double width = scenes::widthOf(b) - 32;
    // Centres the card and floors the result to a whole point: a 520 high card on a 667 high phone
    // gets (667 - 520) / 2 = 73.5, so 73. On a phone 550 high the sum gives 15, and the lower
    // bound of 20 wins, so the card then sits below centre rather than too near the top edge.
    double top = std::max(20.0, std::floor((scenes::heightOf(b) - height) / 2));
    auto* card = b.add<CardView>("cardView", { 16, top, width, height });
    card->setBackgroundColor(ui::Color::white());
    return card;
}

// `x` is in the card's coordinates. The pop-ups pass `inner - 32`, where `inner` is the card's
// width less 32, so the 44 point button ends 20 points short of the card's right edge. Their
// headings, 16 + (inner - 48) wide from the left, end exactly where the button starts; move one
// and the other must follow.
ui::Button* closeButton(ui::SceneBuilder& b, ui::View* card, double x, std::function<void()> action)
{
    auto* close = b.add<ui::Button>("closeButton", { x, 4, 44, 44 }, card);
    close->setTitle("\u2715", ui::ControlState::Normal);
    close->setTitleColor(AppColors::darkGrey, ui::ControlState::Normal);
    // The actions passed in capture their controller by reference, so they are valid only as long
    // as that controller lives.
    close->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return close;
}

// Zero lines means no limit on their number, so the text wraps as often as it needs. The frame is
// not grown to fit, though, so the height the caller gives must hold the longest text that will be
// set.
ui::Label* paragraph(ui::SceneBuilder& b, std::string name, ui::Rect frame, ui::View* parent)
{
    auto* label = b.add<ui::Label>(std::move(name), frame, parent);
    label->setNumberOfLines(0);
    label->setFont(AppFonts::regular(14));
    label->setTextColor(AppColors::darkGrey);
    return label;
}

// From top to bottom the 520 points go to the heading (16 to 40), the body (52 to 448) and OK (456
// to 504), with 16 left under it. The two bodies share one frame, so they overlap and the
// non-liquid one, added second, lies on top. Neither is hidden here; which one the user sees is
// not settled by the layout.
void layoutCutOffPopUp(CutOffPopUpViewController& vc, ui::SceneBuilder& b)
{
    auto* card = popUpCard(vc, b, 520);
    // On a phone 375 wide the card is 343 and `inner` 311, the width left between margins of 16.
    // Where the full card width is needed below, it is written as `inner + 32`.
    double inner = card->bounds().width() - 32;
    closeButton(b, card, inner - 32, [&vc] { vc.cancelAction(); });
    auto* heading = b.add<ui::Label>("headingLabel", { 16, 16, inner - 48, 24 }, card);
    heading->setText("NAV Applicability");
    heading->setFont(AppFonts::medium(16));
    vc.liquidNavPopup = b.add<ui::View>("liquidNavPopup", { 0, 52, inner + 32, 396 }, card);
    // The labels are children of the body view, so their y counts from the body's top, not the
    // card's. The three frames end at 150, 306 and 392, inside the body's 396.
    vc.infoLabel1 = paragraph(b, "infoLabel1", { 16, 0, inner, 150 }, vc.liquidNavPopup);
    vc.infoLabel2 = paragraph(b, "infoLabel2", { 16, 156, inner, 150 }, vc.liquidNavPopup);
    // Centred on two lines, so that a tap anywhere on the line lands on it.
    vc.activeLabel = b.add<ui::Label>("activeLabel", { 16, 316, inner, 76 }, vc.liquidNavPopup);
    vc.activeLabel->setNumberOfLines(0);
    vc.nonLiquidNavPopup = b.add<ui::View>("nonLiquidNavPopup", { 0, 52, inner + 32, 396 }, card);
    auto* notice = paragraph(b, "nonLiquidNoticeLabel", { 16, 0, inner, 200 }, vc.nonLiquidNavPopup);
    notice->setText("Applications received after the cut-off time, or on a day that is not a business day, get the NAV "
                    "of the next business day. Please proceed to review your transaction.");
    auto* ok = b.add<BlueButton>("okButton", { 16, 456, inner, 48 }, card);
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

void layoutTermsPopUp(TermsPopUpViewController& vc, ui::SceneBuilder& b)
{
    auto* card = popUpCard(vc, b, 240);
    double inner = card->bounds().width() - 32;
    closeButton(b, card, inner - 32, [&vc] { vc.cancelAction(); });
    auto* heading = b.add<ui::Label>("headingLabel", { 16, 16, inner - 48, 24 }, card);
    heading->setText("Terms & Conditions");
    heading->setFont(AppFonts::medium(16));
    // 28 characters a line and three lines, centred: the middle line, where a tap on the label's
    // centre lands, holds the link.
    vc.activeLabel = b.add<ui::Label>("activeLabel", { std::floor((inner + 32 - 225) / 2), 60, 225, 60 }, card);
    // `inner + 32` in the frame above is the card's full width: on a card 343 wide the label
    // starts at floor((343 - 225) / 2) = 59. The width, the line count and the centred alignment
    // together decide where the link lands, so changing one of them, or the text's font, can move
    // it off the label's centre.
    vc.activeLabel->setNumberOfLines(3);
    vc.activeLabel->setTextAlignment(ui::TextAlignment::Center);
    auto* agree = b.add<BlueButton>("agreeButton", { 16, 168, inner, 48 }, card);
    agree->setTitle("Agree", ui::ControlState::Normal);
    agree->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.agreeBtnAction(); });
}

// The header (0 to 52), the text (60 to 150) and the footer (156 to 236) fill the card's 236
// points exactly. A change to one height means moving the parts below it and the card height
// passed to `popUpCard`.
void layoutNetbankingPopup(NetbankingPopupViewController& vc, ui::SceneBuilder& b)
{
    auto* card = popUpCard(vc, b, 236);
    double inner = card->bounds().width() - 32;
    vc.headerView = b.add<ui::View>("headerView", { 0, 0, inner + 32, 52 }, card);
    auto* heading = b.add<ui::Label>("headingLabel", { 16, 16, inner, 24 }, vc.headerView);
    heading->setText("Payment by RTGS");
    heading->setFont(AppFonts::medium(16));
    vc.clickHereTextView = b.add<ui::TextView>("clickHereTextView", { 16, 60, inner, 90 }, card);
    // The text is there to be read and tapped, so a tap must not start editing or bring up the
    // keyboard.
    vc.clickHereTextView->isEditable = false;
    vc.footerView = b.add<ui::View>("footerView", { 0, 156, inner + 32, 80 }, card);
    // The y of 16 is the footer's own, which puts the button at 172 to 220 in the card.
    auto* ok = b.add<BlueButton>("okButton", { 16, 16, inner, 48 }, vc.footerView);
    ok->setTitle("OK", ui::ControlState::Normal);
    ok->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.okAction(); });
}

/// A dark header with a back button and the title, then the page and its spinner.
template<class Screen>
void layoutPage(Screen& vc, ui::SceneBuilder& b, std::function<void()> back)
{
    // Works for any `Screen` that has the outlets `titleLbl`, `myWebView` and
    // `myActivityIndicator` with matching types. A type that lacks one of them fails to compile at
    // the assignment.
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* backButton = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, header);
    backButton->setTitle("Back", ui::ControlState::Normal);
    backButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    backButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    // The title keeps 88 points free on both sides though only the left one holds a button; equal
    // margins are what centre it on the screen and not just in the leftover space.
    auto* title = b.add<NavTitleLabel>("titleLbl", { 88, 44, width - 176, 44 }, header);
    title->setTextAlignment(ui::TextAlignment::Center);
    vc.titleLbl = title;
    vc.myWebView = b.add<ui::WebView>("myWebView", { 0, 88, width, height - 88 });
    // Added after the web view so that it lies over it. Its centre is at height / 2 + 44, which is
    // the middle of the area under the 88 point header and not of the whole screen.
    vc.myActivityIndicator = b.add<ui::ActivityIndicatorView>("myActivityIndicator", { width / 2 - 20, height / 2 + 24, 40, 40 });
}

}

// For each scene the class, the name and the layout belong together: the layout fills outlets of
// exactly that class. The pop-up layouts already have the signature `scene` takes and are passed
// as they are.
void registerCommonStoryboard()
{
    registerReviewCellNibs();
    auto& board = ui::Storyboard::define("Common");
    board.scene<CutOffPopUpViewController>("CutOffPopUpViewController", layoutCutOffPopUp);
    board.scene<TermsPopUpViewController>("TermsPopUpViewController", layoutTermsPopUp);
    board.scene<NetbankingPopupViewController>("NetbankingPopupViewController", layoutNetbankingPopup);
    // The two page scenes share one layout template that also wants a back action, so a lambda
    // supplies it for the controller at hand.
    board.scene<TermsWebViewController>("TermsWebViewController", [](TermsWebViewController& vc, ui::SceneBuilder& b) {
        layoutPage(vc, b, [&vc] { vc.backBtnAction(); });
    });
    board.scene<WebViewController>("WebViewController", [](WebViewController& vc, ui::SceneBuilder& b) {
        layoutPage(vc, b, [&vc] { vc.backBtnAction(); });
    });
}

}

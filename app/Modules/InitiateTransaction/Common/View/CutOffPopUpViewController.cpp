/*
 * Shows the NAV notice before a review and decides which notice, if any, a flow needs. On loading,
 * the screen fills both texts, hides the panel that does not apply and, for the short non-liquid
 * notice, shrinks the card around it. OK runs the opener's callback before closing, while Cancel
 * only closes. The free function at the end works without the screen and gives the value an opener
 * puts in isNoNLiquidPopup.
 */
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/InitiateTransaction/Common/View/AttributedTextTap.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace plenwick {

CutOffPopUpViewController::CutOffPopUpViewController() = default;
CutOffPopUpViewController::~CutOffPopUpViewController() = default;

void CutOffPopUpViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    clickableLabel();
    infoLabel1->setText("Please note that the Net Asset Value (NAV) applicability depends on the entire amount of "
                        "subscription / purchase as per the application is credited to the bank account of the respective "
                        "Liquid Schemes / Plans before the cutoff time   i.e. available for utilization before the cut-off "
                        "time.");
    infoLabel2->setText("There could be a time lag between the amount of subscription being debited to your bank account "
                        "and the subsequent credit into the respective schemes bank account. ZORV Asset Management Company "
                        "Limited or its bankers or its service providers will not be liable for the delay and consequent "
                        "pricing of units.");
    liquidNavPopup->setHidden(isNoNLiquidPopup);
    nonLiquidNavPopup->setHidden(!isNoNLiquidPopup);
    if (isNoNLiquidPopup)
        fitCardToNotice();
    activeLabel->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer& recognizer) { tapLabel(recognizer); }));
}

void CutOffPopUpViewController::fitCardToNotice()
{
    // The card is laid out for the liquid schemes' long text: the short notice takes a short card,
    // OK under its lines, the card kept in the middle of the screen.
    auto* card = nonLiquidNavPopup->superview();
    if (!card || nonLiquidNavPopup->subviews().empty() || !card->superview())
        return;
    auto& notice = *nonLiquidNavPopup->subviews().front();
    auto text = notice.frame();
    // The height offered is far more than the text needs, so the answer is the height of the text
    // wrapped at its present width.
    text.size.height = notice.sizeThatFits({ text.width(), 10000 }).height;
    notice.setFrame(text);
    auto panel = nonLiquidNavPopup->frame();
    // The notice's frame is in the panel's coordinates, so its lower edge is the height the panel
    // needs.
    panel.size.height = text.maxY();
    nonLiquidNavPopup->setFrame(panel);
    double okTop = panel.maxY() + 24;
    // The button is found by its name in the scene; renaming it there would leave it in place and
    // size the card without it.
    for (auto const& part : card->subviews()) {
        if (part->name != "okButton")
            continue;
        auto ok = part->frame();
        ok.origin.y = okTop;
        part->setFrame(ok);
        okTop = ok.maxY();
    }
    // With the panel ending at 110 and a button 40 high, OK spans 134 to 174 and the card is 190
    // high. In a container 700 high its top goes to 255. A card too tall to be centred keeps its
    // top at 20.
    auto frame = card->frame();
    frame.size.height = okTop + 16;
    frame.origin.y = std::max(20.0, std::floor((card->superview()->bounds().height() - frame.height()) / 2));
    card->setFrame(frame);
}

void CutOffPopUpViewController::okAction()
{
    // The test is needed because calling an empty std::function throws.
    if (onOk)
        onOk();
    dismiss(true, [] { });
}

void CutOffPopUpViewController::cancelAction()
{
    dismiss(true, [] { });
}

void CutOffPopUpViewController::clickableLabel()
{
    showLinkText(*activeLabel,
        "Change in uniform cut-off timing for applicability of NAV for Liquid Schemes / Plans. Please Click here to view "
        "Addendum.",
        "Click here");
}

void CutOffPopUpViewController::tapLabel(ui::TapGestureRecognizer&)
{
    // Wherever the tap lands on the line, the addendum opens.
    auto const& line = activeLabel->text();
    // The phrase must stay the same as in clickableLabel, or a tap would open nothing.
    if (!line || line->find("Click here") == std::string::npos)
        return;
    auto address = navAddendumDocumentAddress();
    if (!formsURL(address))
        return;
    ui::Application::shared().open(address);
}

std::optional<bool> cutOffNotice(TransactType flow, std::optional<std::string> const& schemeType, bool isNavWindow)
{
    // The comparison is exact, and an absent type compares unequal, so a scheme of unknown type
    // counts as non-liquid.
    bool isLiquid = schemeType == "LIQUID";
    switch (flow) {
    case TransactType::purchase:
        // False is an answer here, the liquid notice, and differs from nothing, which means no
        // notice. Callers must test for presence before reading the value.
        if (isLiquid)
            return false;
        break;
    case TransactType::redeem:
    case TransactType::switchTrans:
        if (isLiquid)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    // Only non-liquid purchases, redemptions and switches get this far: inside the window they
    // yield true, outside it nothing.
    return isNavWindow ? std::optional<bool>(true) : std::nullopt;
}

}

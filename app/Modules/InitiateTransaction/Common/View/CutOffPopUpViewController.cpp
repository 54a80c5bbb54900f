#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/InitiateTransaction/Common/View/AttributedTextTap.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffDelegate.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

CutOffDelegate::~CutOffDelegate() = default;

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
    activeLabel->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer& recognizer) { tapLabel(recognizer); }));
}

void CutOffPopUpViewController::okAction()
{
    if (onOk)
        onOk();
    else if (auto flow = delegate.lock())
        flow->okButtonClicked();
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
    if (!line || line->find("Click here") == std::string::npos)
        return;
    auto address = navAddendumDocumentAddress();
    if (!formsURL(address))
        return;
    ui::Application::shared().open(address);
}

std::optional<bool> cutOffNotice(TransactType flow, std::optional<std::string> const& schemeType, bool isNavWindow)
{
    bool isLiquid = schemeType == "LIQUID";
    switch (flow) {
    case TransactType::purchase:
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
    return isNavWindow ? std::optional<bool>(true) : std::nullopt;
}

}

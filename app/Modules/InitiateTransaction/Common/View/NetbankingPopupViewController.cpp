/*
 * Shows the RTGS advice with one tappable link and passes the confirmation on. Loading the view
 * sets the text and makes the controller the text view's delegate, so link taps reach
 * shouldInteractWith.
 */
#include "app/Modules/InitiateTransaction/Common/View/NetbankingPopupViewController.h"

#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/InitiateTransaction/Common/View/NetBankingPopupDelegate.h"
#include "platform/ui/AttributedString.h"

namespace plenwick {

NetBankingPopupDelegate::~NetBankingPopupDelegate() = default;

NetbankingPopupViewController::NetbankingPopupViewController() = default;
NetbankingPopupViewController::~NetbankingPopupViewController() = default;

ui::AttributedString rtgsAdviceText()
{
    ui::TextAttributes look;
    look.font = ui::Font { "Roboto-Regular", 14 };
    look.foregroundColor = ui::Color::white(1.0 / 255, 1);
    ui::AttributedString text("Alternatively, you could use Real Time Gross Settlement (RTGS) as a payment option for faster "
                              "transfer of funds. Please Click here to know more on how to use RTGS for your investment?",
        look);
    ui::TextAttributes link;
    link.link = navAddendumDocumentAddress();
    // Offset 119 is the space after "Please", and 12 characters cover "Click here" with the space
    // on each side. Rewording anything before it means counting again.
    text.addAttributes(link, 119, 12);
    return text;
}

void NetbankingPopupViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    clickHereTextView->setAttributedText(rtgsAdviceText());
    clickHereTextView->delegate = selfAs<ui::TextViewDelegate>();
}

void NetbankingPopupViewController::okAction()
{
    // The delegate is held weakly: if it is gone, the tap only closes the pop-up.
    if (auto payment = delegate.lock())
        payment->agreeClicked();
    dismiss(true);
}

bool NetbankingPopupViewController::shouldInteractWith(ui::TextView&, std::string const&, ui::Range)
{
    return true;
}

}

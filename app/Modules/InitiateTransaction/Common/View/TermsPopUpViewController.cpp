/*
 * Shows the agreement sentence with a tappable link and reports the investor's answer. Loading the
 * view styles the link and attaches the tap handler, which finds the link's place in the label's
 * text and presents the terms page when the tap falls on it. Agree and Cancel both dismiss, but
 * Agree alone goes on to `onAgree`.
 */
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/AttributedTextTap.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

namespace {

// Has to appear letter for letter in the sentence set by `clickableLabel`, or `tapLabel` finds no
// link and ignores the tap.
constexpr char const* linkText = "Terms & Conditions";

}

TermsPopUpViewController::TermsPopUpViewController() = default;
TermsPopUpViewController::~TermsPopUpViewController() = default;

void TermsPopUpViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    clickableLabel();
    activeLabel->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer& recognizer) { tapLabel(recognizer); }));
}

// The completion owns a copy of `onAgree`, so it does not depend on the pop-up still existing; an
// empty one is skipped.
void TermsPopUpViewController::agreeBtnAction()
{
    // The review screen goes on only once the pop-up has left the screen.
    dismiss(true, [agreed = onAgree] {
        if (agreed)
            agreed();
    });
}

void TermsPopUpViewController::cancelAction()
{
    dismiss(true, [] { });
}

void TermsPopUpViewController::clickableLabel()
{
    showLinkText(*activeLabel, "I have read and understood Terms & Conditions of Investment.", linkText);
}

void TermsPopUpViewController::tapLabel(ui::TapGestureRecognizer& recognizer)
{
    auto const& text = activeLabel->text();
    if (!text)
        return;
    auto at = text->find(linkText);
    if (at == std::string::npos)
        return;
    // The range is start and length: in the sentence above the link starts at 27 and is 18 long,
    // giving { 27, 18 }.
    if (!didTapAttributedTextInLabel(recognizer, *activeLabel, { at, std::string_view(linkText).size() }))
        return;
    auto page = instantiate<TermsWebViewController>(AppStoryboard::common);
    if (!page)
        return;
    page->termsFileName = isSIPTransaction ? TermsWebViewController::sipTermsFileName
                                           : TermsWebViewController::transactionTermsFileName;
    // Set before presenting, because the terms page chooses its document as it appears.
    page->transactionType = transactionType;
    present(page, true);
}

}

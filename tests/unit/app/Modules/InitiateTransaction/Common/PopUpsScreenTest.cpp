// The NAV cut-off notice, the terms pop-up and the terms page, over a flow's screen.
#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsWebViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// A flow's screen that opens the pop-ups and records what they tell it, and whether the
/// pop-up was still on screen at that moment.
class RecordingFlow : public ui::ViewController {
public:
    // A presented controller at the moment of the call means the pop-up is still up, so the
    // recorded text captures the order of callback and dismissal, which the end state alone could
    // not show.
    void okButtonClicked() { calls.push_back(presentedViewController() ? "ok over the notice" : "ok alone"); }
    void agreeButtonClicked() { calls.push_back(presentedViewController() ? "agree over the pop-up" : "agree alone"); }
    std::vector<std::string> calls;
};

// Puts the pop-ups over a recording flow on the first tab and taps them as a user would. The show
// helpers configure a pop-up, wire its callback to the flow, present it and run the clock until
// the presentation has settled. The tests then compare the flow's recorded calls with what is
// still presented. A test that shows several pop-ups closes one before it presents the next,
// because they share the same flow.
class PopUpsScreenTest : public ::testing::Test {
protected:
    PopUpsScreenTest()
    {
        app.installTabs();
        app.push(0, flow);
    }

    // The kind and the callback are set before present, so the notice already has them when its
    // view comes on screen. Running the clock to idle finishes the animated presentation; taps
    // made earlier could meet a view still in transition.
    std::shared_ptr<CutOffPopUpViewController> showCutOff(bool isNoNLiquidPopup)
    {
        auto popup = instantiate<CutOffPopUpViewController>(AppStoryboard::common);
        popup->isNoNLiquidPopup = isNoNLiquidPopup;
        popup->onOk = flow->weakCall(&RecordingFlow::okButtonClicked);
        flow->present(popup, true);
        app.shell.clock.runUntilIdle();
        return popup;
    }

    // An empty type stands for a review that is not one of the specially handled kinds; isSIP then
    // decides between the two general documents.
    std::shared_ptr<TermsPopUpViewController> showTerms(bool isSIP, std::optional<TransactType> type)
    {
        auto popup = instantiate<TermsPopUpViewController>(AppStoryboard::common);
        popup->isSIPTransaction = isSIP;
        popup->transactionType = type;
        popup->onAgree = flow->weakCall(&RecordingFlow::agreeButtonClicked);
        flow->present(popup, true);
        app.shell.clock.runUntilIdle();
        return popup;
    }

    /// A tap on the pop-up's sentence at the character with this byte offset.
    bool tapCharacter(ui::Label& label, size_t index)
    {
        double glyph = label.font().pointSize * 0.5;
        auto perLine = static_cast<size_t>(label.bounds().width() / glyph);
        size_t line = index / perLine;
        size_t onLine = std::min(perLine, label.text()->size() - line * perLine);
        double left = (label.bounds().width() - static_cast<double>(onLine) * glyph) / 2;
        ui::Point point { left + (static_cast<double>(index % perLine) + 0.5) * glyph,
            (static_cast<double>(line) + 0.5) * label.font().lineHeight() };
        // Asks the label which character it sees at the computed point, so a change in its layout
        // fails here and not as a puzzling miss of the link.
        EXPECT_EQ(label.characterIndexAt(point), index);
        bool tapped = app.driver.isReachable(&label) && label.handleTap(1, point);
        app.shell.clock.runUntilIdle();
        return tapped;
    }

    test::SignedInShell app;
    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
};

TEST_F(PopUpsScreenTest, exactlyOneNoticeShows)
{
    for (bool nonLiquid : { true, false }) {
        SCOPED_TRACE(nonLiquid ? "non-liquid" : "liquid");
        auto popup = showCutOff(nonLiquid);
        EXPECT_EQ(app.driver.isShown(popup->nonLiquidNavPopup), nonLiquid);
        EXPECT_EQ(app.driver.isShown(popup->liquidNavPopup), !nonLiquid);
        // The flow must be free again before the second round presents the other notice.
        popup->cancelAction();
        app.shell.clock.runUntilIdle();
    }
}

TEST_F(PopUpsScreenTest, cutOffOkTellsTheFlowBeforeTheNoticeGoesAndCloseNeverDoes)
{
    showCutOff(true);
    ASSERT_TRUE(app.driver.tap("closeButton"));
    EXPECT_EQ(flow->presentedViewController(), nullptr);
    EXPECT_TRUE(flow->calls.empty());

    // The first notice is gone and nothing has been recorded, so the single entry expected below
    // can come from this OK alone. Comparing the whole vector also catches a second call.
    showCutOff(true);
    ASSERT_TRUE(app.driver.tap("okButton"));
    EXPECT_EQ(flow->calls, std::vector<std::string> { "ok over the notice" });
    EXPECT_EQ(flow->presentedViewController(), nullptr);
}

TEST_F(PopUpsScreenTest, anyTapOnTheAddendumLineOpensTheAddendum)
{
    auto popup = showCutOff(false);
    auto const& line = *popup->activeLabel->text();
    EXPECT_EQ(line, "Change in uniform cut-off timing for applicability of NAV for Liquid Schemes / Plans. Please Click here "
                    "to view Addendum.");
    // Reads the style at the first letter of the link. The style marks the words as a link,
    // although the tap below shows that the whole line reacts.
    auto link = popup->activeLabel->attributedText()->attributesAt(line.find("Click here"));
    EXPECT_EQ(link.underlineStyle, ui::UnderlineStyle::Single);
    EXPECT_EQ(link.foregroundColor, ui::Color::systemBlue());
    ASSERT_TRUE(tapCharacter(*popup->activeLabel, 0)) << "the first word, not the link";
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs().back(), navAddendumDocumentAddress());
    // Compares the tail of the address, where the blanks and the comma of the document's name must
    // stay percent-encoded.
    EXPECT_TRUE(navAddendumDocumentAddress().ends_with(
        "/s3fs-public/addenda-reports/319%20Applicability%20of%20NAV%20-%20November%2029%2C%202010.pdf"));
    EXPECT_TRUE(flow->calls.empty());
}

TEST_F(PopUpsScreenTest, agreeTellsTheReviewOnceThePopUpIsGoneAndCloseNeverDoes)
{
    showTerms(false, std::nullopt);
    ASSERT_TRUE(app.driver.tap("closeButton"));
    EXPECT_TRUE(flow->calls.empty());

    showTerms(false, std::nullopt);
    // The order is the reverse of the cut-off notice: here the pop-up is dismissed first and the
    // flow hears of it afterwards, so the record reads "agree alone".
    ASSERT_TRUE(app.driver.tap("agreeButton"));
    EXPECT_EQ(flow->calls, std::vector<std::string> { "agree alone" });
}

TEST_F(PopUpsScreenTest, onlyATapOnTheLinkOpensTheTermsDocumentOfTheKind)
{
    struct Case {
        char const* why;
        bool isSIP;
        std::optional<TransactType> type;
        std::string page;
    };
    Case const cases[] = {
        { "SIP registration", true, std::nullopt, "/termsAndCondtion_SIP.html" },
        { "any other review", false, std::nullopt, "/termcondition-init-transaction.html" },
        { "instant redemption", false, TransactType::instantRedeem, "/information/terms-and-conditions/308" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto popup = showTerms(c.isSIP, c.type);
        auto& label = *popup->activeLabel;
        auto link = label.text()->find("Terms & Conditions");
        ASSERT_NE(link, std::string::npos);
        // The link covers 18 characters, from link to link + 17. The taps at link - 1 and link +
        // 18 probe both edges, so a range that is one too wide on either side fails.
        tapCharacter(label, link - 1); // the blank before it
        tapCharacter(label, 3); // "have"
        tapCharacter(label, link + std::string("Terms & Conditions").size()); // the blank after it
        EXPECT_EQ(popup->presentedViewController(), nullptr) << "a tap beside the link opens nothing";

        tapCharacter(label, link + 17); // its last letter
        // The cast gives null both when nothing was presented and when some other screen was, and
        // the assertion stops the test before the page is used.
        auto* page = dynamic_cast<TermsWebViewController*>(popup->presentedViewController());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->myWebView->loads().size(), 1u);
        auto const& request = page->myWebView->loads().back().request;
        EXPECT_TRUE(request.url.ends_with(c.page)) << request.url;
        // The cases without a type load a document from a file, while instant redemption loads its
        // terms from a web address.
        EXPECT_EQ(request.isFileURL(), !c.type.has_value());
        EXPECT_EQ(request.timeoutInterval, 60);
        EXPECT_TRUE(page->myActivityIndicator->isAnimating());
        // The web view finishes when the test says so, which lets the spinner be checked both
        // during and after the load.
        page->myWebView->finishLoad();
        EXPECT_FALSE(page->myActivityIndicator->isAnimating());
        EXPECT_TRUE(page->myActivityIndicator->isHidden());

        ASSERT_TRUE(app.driver.tap("backButton"));
        EXPECT_EQ(flow->presentedViewController(), popup.get()) << "back returns to the pop-up";
        EXPECT_TRUE(flow->calls.empty()) << "the page's back never reaches the review";
        // Back has removed the page but left the pop-up, which must go too before the next case
        // presents its own.
        popup->cancelAction();
        app.shell.clock.runUntilIdle();
    }
}

// Rewording the sentence or changing its font or width can move the link off the centre, and then
// a plain driver tap on the label no longer opens the terms.
TEST_F(PopUpsScreenTest, aTapOnTheCentreOfTheSentenceLandsOnTheLink)
{
    // The presenter taps a view at its centre: the layout puts the link there.
    auto popup = showTerms(false, std::nullopt);
    ASSERT_TRUE(app.driver.tap(popup->activeLabel));
    EXPECT_NE(dynamic_cast<TermsWebViewController*>(popup->presentedViewController()), nullptr);
}

TEST(CutOffNotice, eachFlowShowsItsNoticeByTheSchemeAndTheNavWindow)
{
    struct Case {
        TransactType flow;
        std::optional<std::string> schemeType;
        bool window;
        std::optional<bool> notice; // isNoNLiquidPopup, none for straight to review
    };
    // A purchase of "LIQUID" gets the liquid notice in or out of the window; other purchases get
    // the non-liquid one inside the window and none outside it. A missing scheme type counts as
    // non-liquid. The match is case-sensitive: "liquid" out of the window gives no notice, where
    // "LIQUID" would give false. Redemption and switch show nothing for "LIQUID", and a SIP shows
    // nothing even inside the window.
    Case const cases[] = {
        { TransactType::purchase, "LIQUID", false, false },
        { TransactType::purchase, "LIQUID", true, false },
        { TransactType::purchase, "EQUITY", true, true },
        { TransactType::purchase, "EQUITY", false, std::nullopt },
        { TransactType::purchase, std::nullopt, true, true },
        { TransactType::purchase, "liquid", false, std::nullopt },
        { TransactType::redeem, "LIQUID", true, std::nullopt },
        { TransactType::redeem, "DEBT", true, true },
        { TransactType::redeem, "DEBT", false, std::nullopt },
        { TransactType::switchTrans, "LIQUID", true, std::nullopt },
        { TransactType::switchTrans, "ELSS", true, true },
        { TransactType::sip, "EQUITY", true, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(description(c.flow)) + " " + c.schemeType.value_or("none") + (c.window ? " in" : " out of")
            + " the window");
        // Compares the optionals themselves, because false (the liquid notice) and no value
        // (straight to review) are different answers that a plain truth test would merge.
        EXPECT_EQ(cutOffNotice(c.flow, c.schemeType, c.window), c.notice);
    }
}

}

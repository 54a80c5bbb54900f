// The SIP review and its two end screens: the rows, the terms and the approval, the biller
// instructions page and the confirmation.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSIPTopUpTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/View/InstructionsViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTransactionDetailViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ProfileSharedManager.h"
#include "platform/ui/Application.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/WebView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Storyboards/SheetBarChecks.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Starts from a request read out of an empty dictionary and fills in what the screens show. The
// transaction id is left unset, so an id found later came from a reply. The codes matter:
// frequency H is shown as Half Yearly, and the investment option GROWTH hides the dividend row.
SipRequestModel sipRequest(char const* mode, bool topUp = false)
{
    auto sip = *SipRequestModel::fromDict(Dict::object());
    sip.folioId = "1029384756";
    sip.investorNameBasedOnFolio = "Asha Rao";
    sip.schemeModel = TargetSchemeModel { .schemeCode = "EQ01G", .dividendOption = "Z", .investmentOption = "GROWTH",
        .schemeName = "ZORV Large Cap Fund - Growth" };
    sip.transferOptionModel = SipTransferOptionModel { .amount = 2500, .endDate = "05-Dec-2040", .startDate = "05-Aug-2025",
        .frequency = "H", .day = "5" };
    // The top-up stays absent unless asked for; its presence is what adds the sixth row to the
    // review.
    if (topUp)
        sip.transferOptionModel->sipTopUpModel = SIPTopUpModel { .amount = 500, .frequency = "Y", .capAmount = 10000 };
    PaymentInfoModel payment;
    // The mode decides which screen follows an approval: EC leads to the biller instructions, OTM
    // to the confirmation.
    payment.paymentMode = mode;
    payment.bankName = "Harbour Bank";
    payment.accountNumber = "501";
    payment.netBankingUrl = "https://nb.example/biller?x=1";
    sip.paymentInfoModel = payment;
    return sip;
}

class SipReviewScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The profile lives in a shared manager that outlasts the test, so it is cleared here to keep
    // one test's investor name out of the next.
    ~SipReviewScreenTest() override { ProfileSharedManager::shared().profileInvestorViewModel.reset(); }

    std::shared_ptr<SipReviewViewController> showReview(SipRequestModel const& sip)
    {
        auto review = instantiate<SipReviewViewController>(AppStoryboard::sipStory);
        // The model goes in before the page is shown, since the table's rows are built from it.
        review->initViewModel(sip);
        showRoot(review);
        settle();
        return review;
    }

    // Approval takes two taps, submit and then agree on what submit brings up. The reply is
    // scripted between them because the agree tap sends the request. A failed ASSERT ends this
    // helper, not the test that called it.
    void approve(SipReviewViewController& review, net::FakeReply reply)
    {
        ASSERT_TRUE(driver.tap(review.submitButton));
        settle();
        script("/transaction/sip/approve", std::move(reply));
        ASSERT_TRUE(driver.tap("agreeButton"));
        settle();
    }

    static void setProfile(char const* firstName)
    {
        auto profile = InvestorProfileModel::fromDict(Dict { { "firstName", firstName } });
        ProfileSharedManager::shared().profileInvestorViewModel = InvestorProfileViewModel(*profile);
    }
};

TEST_F(SipReviewScreenTest, theTopUpRowComesLastAndOnlyWithATopUp)
{
    auto with = showReview(sipRequest("OTM", true));
    // The count is asserted first because the row asked for next, index 5, exists only when there
    // are six.
    ASSERT_EQ(with->tableView->numberOfRows(0), 6);
    auto last = with->cellForRowAt(*with->tableView, { 5, 0 });
    // The cast gives null for any other kind of cell, and the ASSERT then stops the test before
    // the pointer is used. The shared pointer above keeps the cell alive meanwhile.
    auto* topUp = dynamic_cast<ReviewSIPTopUpTableViewCell*>(last.get());
    ASSERT_NE(topUp, nullptr);
    // The top-up of 500 is written with one decimal, as the amount of 2500 is on the confirmation.
    EXPECT_EQ(topUp->amountOrPercentageValueLabel->text(), "500.0");
    auto without = showReview(sipRequest("OTM"));
    EXPECT_EQ(without->tableView->numberOfRows(0), 5);
    EXPECT_FALSE(driver.isTextShown("SIP TopUp Amount"));
    EXPECT_TRUE(driver.isTextShown("OTM(One Time Mandate)"));
}

TEST_F(SipReviewScreenTest, anApprovedSipEndsOnTheScreenOfItsMode)
{
    // Both modes get this same reply, so the different end screens can only come from the mode in
    // the request.
    Dict const approved = Dict::parse(R"({"srnNo":"SRN9","transactionId":"A1","trxnNo":"A1",
        "transactionInitiateDate":"12-Dec-2026"})");
    auto eMandate = showReview(sipRequest("EC"));
    approve(*eMandate, test::envelope(true, "ok", approved));
    auto sent = requestsTo("/transaction/sip/approve");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Dict::parse(sent[0].body)["bankDetailsForECS"]["paymentOption"], "EC");
    // A plain pointer to a controller that the stack owns, so it is used before the next review
    // replaces the stack's root.
    auto* instructions = dynamic_cast<InstructionsViewController*>(stack->topViewController());
    ASSERT_NE(instructions, nullptr);
    EXPECT_EQ(instructions->srnNo, "SRN9");

    auto otm = showReview(sipRequest("OTM"));
    approve(*otm, test::envelope(true, "ok", approved));
    auto* detail = dynamic_cast<SIPTransactionDetailViewController*>(stack->topViewController());
    ASSERT_NE(detail, nullptr);
    // The request had no id of its own, so A1 shows that the reply was carried over into the model
    // given to the confirmation.
    EXPECT_EQ(detail->transactionDetailVM.sipRequestModel.transactionId, "A1");
    EXPECT_EQ(detail->srnNumber->text(), "SRN9");

    auto refused = showReview(sipRequest("OTM"));
    approve(*refused, test::envelope(false, "Denied"));
    EXPECT_TRUE(isToastShown("Denied"));
    // A refusal must leave the investor on the very same review object, so that the approval can
    // be tried again.
    EXPECT_EQ(stack->topViewController(), refused.get());
}

TEST_F(SipReviewScreenTest, theReviewsSaveKeepsAKnownIdWhenTheReplyHasNone)
{
    auto review = showReview(sipRequest("OTM"));
    // The first reply brings the id; the second, further down, is a success without one.
    script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T5" } }));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    EXPECT_EQ(review->viewModel->sipRequestModel.transactionId, "T5");
    script("/transaction/sip/save", test::envelope(true, "Saved", Dict::object()));
    ASSERT_TRUE(driver.tap(review->saveButton));
    settle();
    // The id arrives as transactionId but is sent back as id. The second save must carry T5 in its
    // request and must not wipe it from the model when the reply is silent about it.
    EXPECT_EQ(Dict::parse(requestsTo("/transaction/sip/save").back().body)["id"], "T5");
    EXPECT_EQ(review->viewModel->sipRequestModel.transactionId, "T5");
}

TEST_F(SipReviewScreenTest, theBillerPageEscapesWhatItIsGivenAndSendsTheBankLinkOutside)
{
    openedFromTheTabs();
    // With no profile, number or payment set, the document holds just its fixed text, which the
    // next checks measure.
    ProfileSharedManager::shared().profileInvestorViewModel.reset();
    InstructionsViewController bare;
    auto const document = bare.document();
    // The exact length guards the fixed text as a whole: adding or dropping a single character
    // there means changing this number too.
    EXPECT_EQ(document.size(), 1450u);
    EXPECT_TRUE(document.starts_with("<html><body><div><h3></p><p><span>DEAR</span> "));

    // A name that holds a tag, and below it a number in angle brackets, so both values would alter
    // the page if they were put in as they are.
    setProfile("<b>Asha");
    auto page = instantiate<InstructionsViewController>(AppStoryboard::sipStory);
    page->srnNo = "SRN<9>";
    page->paymentInfo = sipRequest("EC").paymentInfoModel;
    showRoot(page);
    settle();
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(page->webViewOutlet->loads().empty());
    auto html = page->webViewOutlet->loads().back().htmlString.value_or("");
    // The name is in capitals but the entities around it are in small letters, so the capitals
    // have to be applied before the escaping and not after it.
    EXPECT_NE(html.find("&lt;B&gt;ASHA !"), std::string::npos) << "the name is text, not markup";
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("SRN No. for your SIP: SRN&lt;9&gt; <a href=\"https://nb.example/biller?x=1\">"), std::string::npos);

    // The application object is shared and may already hold opened addresses, so the test counts
    // the growth from here.
    auto opened = ui::Application::shared().openedURLs().size();
    // False means the web view does not load the address itself; the bank's link is handed to the
    // application instead. Other addresses, as the last check here shows, go on loading inside the
    // page.
    EXPECT_FALSE(page->webViewOutlet->simulateNavigation("https://nb.example/biller?x=1"));
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back(), "https://nb.example/biller?x=1");
    EXPECT_TRUE(page->webViewOutlet->simulateNavigation("https://elsewhere.example/"));

    // A plain root is placed underneath first, because OK returns to the root of the stack and the
    // biller page must not be that root itself.
    auto root = std::make_shared<ui::ViewController>();
    showRoot(root);
    auto billerPage = instantiate<InstructionsViewController>(AppStoryboard::sipStory);
    stack->pushViewController(billerPage, false);
    settle();
    ASSERT_TRUE(driver.tap("okButton"));
    settle();
    EXPECT_EQ(stack->topViewController(), root.get()) << "popped to the flow's root";
}

TEST_F(SipReviewScreenTest, theConfirmationShowsTheApprovedSip)
{
    setProfile("Asha");
    auto sip = sipRequest("OTM");
    sip.responseModel = PurchaseApproveResponseModel { .transactionId = "A1", .srnNo = "S1", .trxnNo = "A1",
        .transactionInitiateDate = "12-Dec-2026" };
    auto detail = instantiate<SIPTransactionDetailViewController>(AppStoryboard::sipStory);
    // Handed over before the page is shown, as its labels are filled from the request.
    detail->setSIPRequestModel(sip);
    showRoot(detail);
    settle();
    EXPECT_EQ(detail->installmentAmount->text(), "₹  2500.0");
    EXPECT_EQ(detail->frequency->text(), "Half Yearly");
    EXPECT_TRUE(detail->dividendStackView->isHidden());
    // The greeting takes the profile's first name as it is written, with a space after it, while
    // the name below comes from the folio and is put in capitals.
    EXPECT_EQ(detail->investorNameLabel->text(), "Dear Asha ");
    EXPECT_EQ(detail->investorName->text(), "ASHA RAO");
    EXPECT_EQ(detail->transactionNumber->text(), "A1");
    EXPECT_EQ(detail->initiatedDate->text(), "12-Dec-2026");
    EXPECT_EQ(detail->accountNumber->text(), "501");
}

// On either phone the confirmation's rows run on without gaps, each as high as its two-line
// value needs, and the page ends under the last of them, whichever show.
TEST_F(SipReviewScreenTest, theConfirmationEndsUnderItsLastRow)
{
    for (auto size : test::phoneSizes) {
        for (bool dividend : { false, true }) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + (dividend ? " dividend" : " growth"));
            // Sets the screen size for this pass and must exist before the page is laid out; it
            // goes at the end of the pass, so the next size starts afresh.
            test::PhoneScreen phone(size);
            auto sip = sipRequest("OTM");
            // Long enough to need a second line, which is what would push a row of fixed height
            // out of shape.
            sip.schemeModel->schemeName = "ZORV Banking and Public Sector Debt Fund - Regular Plan";
            if (dividend)
                sip.schemeModel->investmentOption = "DIVIDEND";
            auto detail = instantiate<SIPTransactionDetailViewController>(AppStoryboard::sipStory);
            detail->setSIPRequestModel(sip);
            showRoot(detail);
            settle();
            ASSERT_EQ(detail->dividendStackView->isHidden(), !dividend);
            auto& list = *detail->detailStackView;
            test::expectNoBlankBand(list.arrangedSubviews(), 0, 4.5);
            // The cast below is unchecked, so a row of this stack must have nothing but labels as
            // its direct children. Adding another kind of view to a row means changing this loop.
            for (auto* row : list.arrangedSubviews()) {
                for (auto const& label : row->subviews()) {
                    auto const& text = static_cast<ui::Label&>(*label);
                    // Measures the text at the width the label really got, for two lines at most,
                    // so it has to come after the layout has settled.
                    double needs = ui::textSize(text.text().value_or(""), text.font(), text.bounds().width(), 2).height;
                    EXPECT_LE(needs, row->bounds().height() + 0.5) << label->name << " fits its row";
                }
            }
            // The account number stands in the bottom row, so its superview marks where the rows
            // end. A row added beneath it would have to be named here instead.
            auto* last = detail->accountNumber->superview();
            // The row's foot is converted into the scroll view's coordinates, the same ones the
            // content size is measured in; without that the two numbers could not be compared.
            double lastFoot = last->convert(ui::Point { 0, last->bounds().height() }, detail->scrollView.get()).y;
            double end = detail->scrollView->contentSize().height;
            EXPECT_GE(end, lastFoot) << "the last row scrolls into sight";
            // Together the two checks allow a narrow band: with the last row ending at 900, the
            // content may end anywhere from 900 to 924.5.
            EXPECT_LE(end - lastFoot, 24.5) << "and the page ends under it";
        }
    }
}

}

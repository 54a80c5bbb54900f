// The payment-only SIP page driven as a person would: its two bank lists, the option buttons,
// the mandate picker and its checks, a frequency change handed in by the host, and the failures.
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipPaymentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Row order matters, since the tests pick by index. With the page's amount of 2000 and its dates
// from 05-Jan-2026 to 05-Jan-2030, row 0 passes both rules (limit 5000, expiry in 2040), while row
// 1 has ample limit but expired in June 2025, so it breaks the expiry rule alone.
Dict limitedAndExpiredMandates()
{
    return Dict::parse(R"({"bankList":[
        {"bankName":"Harbour Bank","bankCode":"HDF","accountNumber":"501","maxAmount":"5000","omUmrn":"U1",
         "omExpiryDate":"31-Dec-2040","payoutId":"P7"},
        {"bankName":"Old Bank","bankCode":"OLD","accountNumber":"9","maxAmount":"100000","omUmrn":"U3",
         "omExpiryDate":"01-Jun-2025","payoutId":"P1"}]})");
}

// A single bank at row 0, with neither a limit nor an expiry, because nothing of that kind is
// judged for an e-mandate.
Dict kaveriEMandateBank()
{
    return Dict::parse(R"({"bankList":[{"bankName":"Kaveri Bank","bankCode":"KVB","accountNumber":"777","payoutId":"E1",
        "netBankingUrl":"https://nb.example/biller"}]})");
}

class SipPaymentPageScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Both replies have defaults, so a test names just the list it wants to go wrong. The page is
    // returned after the requests have settled, with its first mode already chosen by the
    // frequency.
    std::shared_ptr<SipPaymentViewController> showPage(bool daily = false,
        net::FakeReply otm = test::envelope(true, "OK", limitedAndExpiredMandates()),
        net::FakeReply eMandate = test::envelope(true, "OK", kaveriEMandateBank()))
    {
        // Both replies must be in place before the page is shown, because showing it is what sends
        // the two requests.
        script("/folio/otm", std::move(otm));
        script("/bank/list/sip", std::move(eMandate));
        auto page = instantiate<SipPaymentViewController>(AppStoryboard::sipStory);
        page->paymentViewModel = std::make_shared<SipPaymentViewModel>(std::nullopt);
        page->paymentViewModel->transactionType = TransactType::sip;
        page->paymentViewModel->folioNumber = "F1";
        page->paymentViewModel->investAmount = 2000;
        page->paymentViewModel->sipStartDate = "05-Jan-2026";
        page->paymentViewModel->sipEndDate = "05-Jan-2030";
        // Watching starts before the page appears, so a report made while it loads is logged too
        // and lastReport() has something to answer from.
        validity.watch(page->validity());
        // Set before showRoot: the page picks its first payment option from this flag when it
        // appears.
        page->isDailyFrequecny = daily;
        showRoot(page);
        settle();
        return page;
    }

    // The row counts within the list of the option selected at that moment, so row 0 is Kaveri
    // Bank by e-mandate and Harbour Bank by mandate. An ASSERT that fails here leaves this helper
    // but not the calling test, whose next checks then fail as well.
    void chooseBank(SipPaymentViewController& page, int row)
    {
        ASSERT_TRUE(test::choosePickerRow(driver, page.selectBankTextField, page.pickerView.get(), row));
        settle();
    }

    /// The host hands in another frequency and shows the page again.
    void reappearWith(SipPaymentViewController& page, bool daily)
    {
        page.isDailyFrequecny = daily;
        page.isFrequecnyChanged = true;
        // Covering the page with a blank controller and popping it makes the same page object
        // appear a second time. Both flags are set beforehand, as the page reads them on its
        // return.
        stack->pushViewController(std::make_shared<ui::ViewController>(), false);
        settle();
        stack->popViewController(false);
        settle();
    }

    test::ValidityLog validity;
};

TEST_F(SipPaymentPageScreenTest, anEMandateBankCompletesThePaymentPart)
{
    auto page = showPage();
    auto otm = requestsTo("/folio/otm");
    ASSERT_EQ(otm.size(), 1u);
    // The whole body is compared, so an additional key in the request would fail here as well as a
    // missing one.
    EXPECT_EQ(Dict::parse(otm[0].body), (Dict { { "transactionType", "sip" }, { "folioNo", "F1" } }));
    EXPECT_EQ(requestsTo("/bank/list/sip").size(), 1u);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(page->eMandateButton->isSelected());
    EXPECT_FALSE(page->otmButton->isSelected());
    // The button is enabled because the mandate list came back with banks in it; an empty or
    // refused list disables it, as the failure test below checks.
    EXPECT_TRUE(page->otmButton->isEnabled());
    EXPECT_FALSE(validity.lastReport());

    chooseBank(*page, 0);
    // Row 0 gives Kaveri Bank and not Harbour Bank: the picker is showing the e-mandate list.
    EXPECT_EQ(page->selectBankTextField->text(), "Kaveri Bank");
    EXPECT_TRUE(page->otmView->isHidden());
    EXPECT_TRUE(validity.lastReport()) << "an e-mandate bank alone is enough";
    auto const& payment = page->paymentViewModel->paymentInfoModel;
    EXPECT_EQ(payment.paymentMode, "EC");
    EXPECT_EQ(payment.payoutId, "E1");
    EXPECT_EQ(payment.netBankingUrl, "https://nb.example/biller");

    // One bank field serves both options, so a switch has to empty it; otherwise an e-mandate bank
    // would stand there as a mandate.
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    EXPECT_TRUE(page->otmButton->isSelected());
    EXPECT_EQ(page->selectBankTextField->text(), "") << "another option clears the bank";
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "OTM");
    EXPECT_FALSE(validity.lastReport());
    // Still one request after the switch: the list fetched on first showing is used again.
    EXPECT_EQ(requestsTo("/folio/otm").size(), 1u) << "the list is kept";
}

using SipPaymentPageOnAPhoneTest = test::OnEachPhone<SipPaymentPageScreenTest>;

// Through another mode and back the bank field is empty, and the words judge what the page shows
// then: nothing of the mandate gone, its own words again once it is chosen again, on the screen.
TEST_P(SipPaymentPageOnAPhoneTest, aMandateMustCoverTheAmountAndTheDates)
{
    auto page = showPage();
    // Both rules judge a one-time mandate: neither says anything by an e-mandate bank.
    auto rulesHidden = [&page] {
        // An absent text counts as empty. The expiry label must be hidden as well as blank, while
        // the amount label is judged by its text alone.
        return page->maxAmountValidationLabel->text().value_or("").empty() && page->otmExpiryDateValidationLabel->isHidden()
            && page->otmExpiryDateValidationLabel->text().value_or("").empty();
    };
    // The label's whole height has to lie inside the window, so a rule that is shown but pushed
    // below the bottom edge of a small phone fails.
    auto onScreen = [this](ui::Label& rule) {
        auto box = test::frameInWindow(rule);
        return box.minY() >= 0 && box.maxY() <= window->bounds().height();
    };
    // The same words stand for two cases: no mandate chosen yet, and a mandate whose limit is
    // under the amount.
    constexpr char const* notCovered = "You can not proceed with this bank, Please choose other bank/payment option";
    EXPECT_TRUE(rulesHidden());
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    EXPECT_EQ(page->maxAmountValidationLabel->text(), notCovered) << "no mandate chosen yet";
    // Row 0 covers both: 2000 is within 5000, and the end date in 2030 comes before the expiry in
    // 2040.
    chooseBank(*page, 0);
    EXPECT_FALSE(page->otmView->isHidden());
    EXPECT_EQ(page->accountNoLabel->text(), "501");
    EXPECT_EQ(page->otmNumberLabel->text(), "U1");
    EXPECT_EQ(page->otmAmountLabel->text(), "5000");
    EXPECT_EQ(page->otmExpDateLabel->text(), "31-Dec-2040");
    EXPECT_EQ(page->maxAmountValidationLabel->text(), "");
    EXPECT_TRUE(validity.lastReport());

    // Row 1 allows 100000, so the amount passes; its expiry of 01-Jun-2025 lies before the start
    // on 05-Jan-2026, and that alone withdraws the validity.
    chooseBank(*page, 1);
    EXPECT_EQ(page->otmExpiryDateValidationLabel->text(), "Selected date is greater than OTM expiry date.");
    EXPECT_FALSE(page->otmExpiryDateValidationLabel->isHidden());
    EXPECT_TRUE(onScreen(*page->otmExpiryDateValidationLabel));
    EXPECT_FALSE(validity.lastReport());
    // Leaving while the expiry rule is on show is the point: its words must not stay beside an
    // option they do not judge.
    ASSERT_TRUE(driver.tap(page->eMandateButton));
    settle();
    EXPECT_TRUE(rulesHidden()) << "an expiry judged in the OTM mode";
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    EXPECT_EQ(page->selectBankTextField->text(), "");
    EXPECT_TRUE(page->otmExpiryDateValidationLabel->isHidden()) << "the mandate went with the bank: its expiry judges nothing";
    EXPECT_EQ(page->otmExpiryDateValidationLabel->text(), "");
    EXPECT_EQ(page->maxAmountValidationLabel->text(), notCovered) << "as on a new page";
    EXPECT_TRUE(onScreen(*page->maxAmountValidationLabel));
    // The same row as before the detour, so the rule has to be judged afresh even though the
    // choice is no different from the last one.
    chooseBank(*page, 1);
    EXPECT_FALSE(page->otmExpiryDateValidationLabel->isHidden()) << "the mandate chosen again says it again";
    EXPECT_TRUE(onScreen(*page->otmExpiryDateValidationLabel));
    EXPECT_FALSE(validity.lastReport());

    // The host raises the amount over the first mandate's limit: choosing it again checks it.
    page->paymentViewModel->investAmount = 5000.01;
    // Now 5000.01 exceeds 5000 while the 2040 expiry still covers the dates, so the message moves
    // from the expiry rule to the amount rule.
    chooseBank(*page, 0);
    EXPECT_TRUE(page->otmExpiryDateValidationLabel->isHidden());
    EXPECT_EQ(page->maxAmountValidationLabel->text(), notCovered);
    EXPECT_FALSE(validity.lastReport());

    ASSERT_TRUE(driver.tap(page->eMandateButton));
    settle();
    EXPECT_TRUE(page->otmView->isHidden()) << "the e-mandate shows no mandate details";
    EXPECT_TRUE(rulesHidden()) << "nor its rules";
    EXPECT_EQ(page->selectBankTextField->text(), "");
}

// Runs the test above once for each size in phoneSizes; without this line it would have no
// parameter to run with.
INSTANTIATE_TEST_SUITE_P(Phones, SipPaymentPageOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

TEST_F(SipPaymentPageScreenTest, aDailySipPaysByMandateAndMonthlyAgainByEMandate)
{
    auto page = showPage(true);
    EXPECT_TRUE(page->eMandateStackView->isHidden());
    EXPECT_TRUE(page->otmButton->isSelected());
    // The mode is held twice, as an enum that drives the page and as the text in the payment part
    // that is sent. Both are checked because they must change together.
    EXPECT_EQ(page->paymentViewModel->paymentMode.value(), PaymentModeEnum::otm);
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "OTM");
    chooseBank(*page, 0);
    EXPECT_EQ(page->selectBankTextField->text(), "Harbour Bank");
    EXPECT_TRUE(validity.lastReport());

    // Going from daily to monthly brings the e-mandate back as the selected option and drops the
    // Harbour Bank mandate, so the page is incomplete until a bank is chosen again.
    reappearWith(*page, false);
    EXPECT_FALSE(page->eMandateStackView->isHidden());
    EXPECT_TRUE(page->eMandateButton->isSelected());
    EXPECT_FALSE(page->otmButton->isSelected());
    EXPECT_EQ(page->paymentViewModel->paymentMode.value(), PaymentModeEnum::emendate);
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "EC") << "an e-mandate bank is never sent as a mandate";
    EXPECT_EQ(page->selectBankTextField->text(), "");
    EXPECT_FALSE(validity.lastReport());

    reappearWith(*page, false);
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "EC") << "an appearance without a change keeps the choice";
}

TEST_F(SipPaymentPageScreenTest, failedOrEmptyListsAreToldAndTheOverlayGoes)
{
    // Both lists are refused here, and the mandate list's message is the one looked for in the
    // toast.
    auto page = showPage(false, test::envelope(false, "No mandates on this folio"), test::envelope(false, "Banks unavailable"));
    EXPECT_TRUE(isToastShown("No mandates on this folio"));
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_FALSE(page->otmButton->isEnabled());
    EXPECT_EQ(page->otmButton->alpha(), 0.5);
    EXPECT_EQ(page->numberOfRowsInComponent(), 0);

    // The two lists fail in other ways this time: the mandates arrive as a successful but empty
    // list, which must disable the button just as a refusal does, and the banks fail as an
    // exchange without any reply.
    auto empty = showPage(false, test::envelope(true, "OK", Dict::parse(R"({"bankList":[]})")),
        net::FakeReply::failure(net::Error::Kind::Other, "offline"));
    EXPECT_FALSE(empty->otmButton->isEnabled());
    EXPECT_EQ(empty->otmButton->alpha(), 0.5);
    // The failed exchange answers once the session has decided against resending it.
    EXPECT_TRUE(shell.runUntil([] { return !services::ProgressHUD::isVisible(); }));

    // An empty e-mandate list is asked for again when the page starts afresh.
    auto again = showPage(false, test::envelope(true, "OK", limitedAndExpiredMandates()),
        test::envelope(true, "OK", Dict::parse(R"({"bankList":[]})")));
    // Scripted after the first, empty answer has been used, so the one row found below can come
    // from nothing but a second request.
    script("/bank/list/sip", test::envelope(true, "OK", kaveriEMandateBank()));
    reappearWith(*again, false);
    EXPECT_EQ(again->numberOfRowsInComponent(), 1);

    // Without a view model the page fetches nothing.
    auto bare = instantiate<SipPaymentViewController>(AppStoryboard::sipStory);
    // The earlier pages of this test have already sent requests, so the count must stay where it
    // is, not be zero.
    auto before = shell.requests().size();
    showRoot(bare);
    settle();
    EXPECT_EQ(shell.requests().size(), before);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
}

}

// The SIP scheme page driven as a person would: the scheme chosen from the list, its SIP rules
// posted for and applied to the options, and the validity told to the wizard.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// The validity log belongs to the fixture rather than to a page, so one log collects the reports
// of each page a test shows. A test that shows several pages has to empty it itself before it
// counts anything.
class SipSchemeScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The view model and the log's watch are in place before showRoot, so that whatever the page
    // asks or reports while it opens is already driven by the right scheme and caught. A page
    // given a saved scheme looks it up during this call, so its replies must be scripted
    // beforehand.
    std::shared_ptr<SipSchemeViewController> showPage(std::optional<TargetSchemeModel> scheme = std::nullopt)
    {
        auto page = instantiate<SipSchemeViewController>(AppStoryboard::sipStory);
        page->viewModel = std::make_shared<SipSchemeViewModel>(std::move(scheme));
        page->transactionType = TransactType::sip;
        page->folioNumber = "F1";
        page->isDistributor = false;
        validity.watch(page->validity());
        showRoot(page);
        settle();
        return page;
    }

    // Each reply is scripted just before the action that asks for it: the list before the button,
    // the rules before the row. The list holds one scheme, hence row 0. A failed ASSERT leaves
    // only this helper, and the test goes on from the call.
    void choose(SipSchemeViewController& page, Dict const& rules, std::string const& code = "S1")
    {
        script("/scheme/ALL/sipenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme(code, "Alpha Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page.listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/sip", test::envelope(true, "OK", rules));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    test::ValidityLog validity;
};

TEST_F(SipSchemeScreenTest, aChosenSchemeIsValidatedAndItsOptionsApplied)
{
    // The first two fields are the input, the rest what the page must show. The dividend field is
    // the option code expected in the model, empty when neither option is allowed.
    struct Case {
        char const* why;
        Dict rules;
        char const* investment;
        char const* dividend;
        bool dividendShown;
        bool reinvestSelected;
        bool reinvestEnabled;
        bool payoutSelected;
    };
    // A flag that is absent counts as allowed: the empty rules give reinvestment, "Y", and the
    // third case, which refuses reinvestment and says nothing of payout, gives "N". Growth gives
    // "Z" and hides the dividend view, while its hidden reinvestment button stays enabled. With
    // both refused the view is still shown, but nothing is selected and the option is empty.
    Case const cases[] = {
        { "no rules at all: a dividend option, reinvestment by default", Dict::object(), "DIVIDEND", "Y", true, true, true, false },
        { "growth", Dict::parse(R"({"isGrowth":true,"dividendPayoutApplicable":false,"dividendReinvestmentApplicable":false})"),
            "GROWTH", "Z", false, false, true, false },
        { "text is no flag; payout only",
            Dict::parse(R"({"isGrowth":"true","dividendReinvestmentApplicable":false,"monMinAmt":"1000"})"), "DIVIDEND", "N", true,
            false, false, true },
        { "neither option", Dict::parse(R"({"dividendReinvestmentApplicable":false,"dividendPayoutApplicable":false})"),
            "DIVIDEND", "", true, false, false, false },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // Without this the count of true reports at the end would include those of the earlier
        // cases.
        validity.reports.clear();
        auto page = showPage();
        choose(*page, item.rules);
        auto sent = requestsTo("/schemeValidation/sip");
        // Guards the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().method, "POST");
        // The whole body is compared, so an extra key would fail as surely as a wrong code.
        EXPECT_EQ(Dict::parse(sent.back().body), (Dict { { "schemeCode", "S1" } }));
        auto const& scheme = page->viewModel->schemeModel;
        EXPECT_EQ(scheme.schemeCode, "S1");
        EXPECT_EQ(scheme.schemeType, "EQUITY");
        EXPECT_EQ(scheme.investmentOption, item.investment);
        EXPECT_EQ(scheme.dividendOption, item.dividend);
        EXPECT_EQ(page->dividendView->isHidden(), !item.dividendShown);
        EXPECT_EQ(page->reinveestButton->isSelected(), item.reinvestSelected);
        EXPECT_EQ(page->reinveestButton->isEnabled(), item.reinvestEnabled);
        EXPECT_EQ(page->payoutButton->isSelected(), item.payoutSelected);
        EXPECT_EQ(page->schemeTextField->text(), "Alpha Fund");
        EXPECT_EQ(page->schemeNameLabel->text(), "Alpha Fund");
        EXPECT_FALSE(page->viewModel->schemeValidationModel->monMinAmt) << "an amount sent as text is no amount";
        EXPECT_TRUE(validity.lastReport());
        // Only true reports are counted; the page may report false as often as it likes on the
        // way.
        EXPECT_EQ(std::count(validity.reports.begin(), validity.reports.end(), true), 1) << "validity reported once";
    }
}

TEST_F(SipSchemeScreenTest, theOptionTapsAndAFailedValidation)
{
    auto page = showPage();
    choose(*page, Dict::object());
    // Payout, reinvestment, payout: each tap must undo the one before, so the last one alone
    // decides and the option ends as "N" with one button selected.
    ASSERT_TRUE(driver.tap(page->payoutButton));
    ASSERT_TRUE(driver.tap(page->reinveestButton));
    ASSERT_TRUE(driver.tap(page->payoutButton));
    EXPECT_EQ(page->viewModel->schemeModel.dividendOption, "N");
    EXPECT_TRUE(page->payoutButton->isSelected());
    EXPECT_FALSE(page->reinveestButton->isSelected());

    script("/scheme/ALL/sipenabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S2", "Beta Fund", "DEBT") }) } }));
    ASSERT_TRUE(driver.tap(page->listButton));
    settle();
    // Checked before a row is taken, so the false can only come from opening the list and not from
    // the failed validation that follows.
    EXPECT_FALSE(validity.lastReport()) << "opening the list withdraws Next";
    auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    // The refusal leaves the name of the chosen scheme in the field, but the step stays invalid.
    script("/schemeValidation/sip", test::envelope(false, "No SIP here"));
    driver.selectRow(list->tableView, { 0, 0 });
    settle();
    EXPECT_FALSE(validity.lastReport());
    EXPECT_FALSE(page->viewModel->isValidationModelValid.value());
    EXPECT_EQ(page->schemeTextField->text(), "Beta Fund");
}

TEST_F(SipSchemeScreenTest, aSavedSchemeIsLookedUpAndValidatedAgain)
{
    // Saved with "N", so that the "Y" expected later can only come from the rules being applied
    // afresh: empty rules allow both options and reinvestment wins.
    auto saved = TargetSchemeModel::fromDict(Dict { { "schemeCode", "S1" }, { "dividendOption", "N" }, { "investmentOption", "DIVIDEND" } });
    script("/scheme/ALL/sipenabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S1", "Alpha Fund", "EQUITY") }) } }));
    script("/schemeValidation/sip", test::envelope(true, "OK", Dict::object()));
    auto page = showPage(saved);
    EXPECT_EQ(page->schemeTextField->text(), "Alpha Fund");
    EXPECT_EQ(page->viewModel->schemeModel.dividendOption, "Y") << "the rules choose again";
    EXPECT_TRUE(validity.lastReport());

    // The list scripted below offers only S1, so the lookup of ZZ finds no match. The field must
    // then stay empty and the page invalid.
    auto missing = TargetSchemeModel::fromDict(Dict { { "schemeCode", "ZZ" } });
    script("/scheme/ALL/sipenabled/false/false",
        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S1", "Alpha Fund", "EQUITY") }) } }));
    auto other = showPage(missing);
    EXPECT_EQ(other->schemeTextField->text(), "");
    EXPECT_FALSE(other->isValid);
}

}

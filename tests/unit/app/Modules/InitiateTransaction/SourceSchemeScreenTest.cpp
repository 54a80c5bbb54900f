// The source-scheme page driven as a person would, with a log of its validity.
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the source-scheme page through its two starts: a pre-filled source, which is completed
// from the folio's schemes and then valued, and a new flow, which takes a folio, opens the scheme
// list and brings back a pick. In both, the holdings that arrive decide whether the page is valid,
// and a log watches those reports from before the page is shown. Replies are scripted by path and
// used up as they are asked for, so their number has to match the requests the page makes. A last
// fixture repeats the page on a small phone to check how far it scrolls.
constexpr char const* stpMinimum = "Source scheme must have valuation of minimum Rs.12000 or above";

// The sign-in fixture supplies the stack, the driver and the scripted replies. This class adds the
// page's own set-up and the log of its validity.
class SourceSchemeScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The page of a flow of `type`, from a pre-filled source (or none), as the container shows it.
    std::shared_ptr<SourceSchemeViewController> showPage(TransactType type, std::optional<SourceSchemeModel> source)
    {
        auto page = instantiate<SourceSchemeViewController>(AppStoryboard::switchStory);
        // The log is attached before the view model gets its source and before the page shows, so
        // reports made while loading are caught too.
        validity.watch(page->validity());
        // The type is set before the view model is made and the page loads, because it takes part
        // in both requests: the path of the folio's schemes and the body of the holdings ask.
        page->transactionType = type;
        page->initViewModel(std::move(source));
        showRoot(page);
        settle();
        return page;
    }

    // One reply answers one request, so times is the number of asks expected: two for a pre-filled
    // source, one for a scheme picked from the list.
    void scriptHoldings(Dict const& holdings, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            script("/transaction/folio/scheme-value", test::envelope(true, "OK", holdings));
    }

    void scriptFolioSchemes(TransactType type = TransactType::redeem)
    {
        std::string path = "/folio/schemes";
        // The path depends on the type, so a test for another type has to pass it here, or the
        // page's request finds no reply.
        for (auto const& segment : folioSchemesSegments(type))
            path += "/" + segment;
        // S1 is the second row on purpose: a page that took the first scheme of the folio instead
        // of the matching one would show "Other Fund".
        script(path, test::envelope(true, "OK",
            Dict { { "schemes", Dict::array({ test::scheme("S0", "Other Fund", "DEBT"), test::scheme("S1", "Alpha Equity Fund", "EQUITY") }) } }));
    }

    static SourceSchemeModel holding()
    {
        // It names just the folio and the scheme code, so the scheme's name and limits have to
        // come from the folio's list.
        return SourceSchemeModel::fromDict({ { "folioNumber", "F1" }, { "schemeCode", "S1" } });
    }

    // A member and not a local, so it outlives the page of each case and can be cleared between
    // cases.
    test::ValidityLog validity;
};

TEST_F(SourceSchemeScreenTest, nextFollowsTheFreeValueTheTypeNeeds)
{
    struct Case {
        char const* why;
        TransactType type;
        Dict holdings;
        bool valid;
        bool toast;
        bool holdingsShown;
    };
    // STP and flex STP need a free value above 12000, so 12000 fails and 12000.01 passes. A
    // redemption needs more than 0, so 0.01 is enough. The STP message appears when a free figure
    // came and was too low. With just a locked figure the page is invalid without a word.
    Case const cases[] = {
        { "an STP needs more than 12000", TransactType::stp, { { "freeValueAmount", 12000 } }, false, true, true },
        { "12000.01 is enough", TransactType::stp, { { "freeValueAmount", 12000.01 } }, true, false, true },
        { "a flex STP alike", TransactType::flexSTP, { { "freeValueAmount", 500 } }, false, true, true },
        { "an STP without a free figure stays silent", TransactType::stp, { { "lockedValueAmount", 50000 } }, false, false, true },
        { "a redemption of nothing, silently", TransactType::redeem, { { "freeValueAmount", 0 } }, false, false, true },
        { "a redemption of a little", TransactType::redeem, { { "freeValueAmount", 0.01 } }, true, false, true },
        { "a DTP hides the figures", TransactType::dtp, { { "freeValueAmount", 5 } }, true, false, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one fixture, so the reports and the unused replies of the case before
        // are thrown away. A leftover reply would answer the next case with the wrong figures.
        validity.reports.clear();
        byPath.clear();
        scriptFolioSchemes(c.type);
        scriptHoldings(c.holdings, 2); // at load, and again once the scheme is matched
        auto page = showPage(c.type, holding());
        EXPECT_EQ(page->schemeNameLabel->text(), "Alpha Equity Fund") << "completed from the folio's list";
        // The pre-filled source had no such limit, so this figure shows that the matched scheme
        // was stored in the view model and not just its name in the label.
        EXPECT_EQ(page->viewModel->sourceSchemeModel().maxAmount, "1000000");
        EXPECT_EQ(page->isValid, c.valid);
        // The page's flag and the last report are checked apart, since a container that listens
        // sees just the report.
        EXPECT_EQ(validity.lastReport(), c.valid);
        EXPECT_EQ(driver.isTextShown(stpMinimum), c.toast);
        EXPECT_EQ(!page->schemeValueStcakView->isHidden(), c.holdingsShown);
        // Both scripted replies must be gone. One left over would mean the page had asked once.
        EXPECT_TRUE(byPath["/transaction/folio/scheme-value"].empty()) << "holdings asked twice";
        // A toast still up from one case would make isTextShown true in the next, where silence
        // may be expected.
        driver.advance(10); // the toasts go
        settle();
    }
    // The last case is the DTP, so this is the body of its holdings ask. Comparing the whole
    // object rules out any further key.
    auto body = dict::parse(lastRequest().body);
    EXPECT_EQ(*body, (Dict { { "schemeCode", "S1" }, { "transactionType", "dtp" }, { "folioNo", "F1" } }));
}

TEST_F(SourceSchemeScreenTest, theFiguresShowTwoDecimalsAndAMissingOneAsZero)
{
    scriptFolioSchemes();
    // The locked amount is left out on purpose. Its label has to read "0.00", while the figures
    // that came are filled up to two decimals, 1234.5 becoming "1234.50".
    scriptHoldings({ { "freeValueAmount", 1234.5 }, { "freeValueUnits", 10 }, { "totalCurrentValueAmount", 20000 } }, 2);
    auto page = showPage(TransactType::redeem, holding());
    EXPECT_EQ(page->freeAmount->text(), "1234.50");
    EXPECT_EQ(page->freeValue->text(), "10.00");
    EXPECT_EQ(page->currentAmount->text(), "20000.00");
    EXPECT_EQ(page->lockedAmount->text(), "0.00");
    // The two decimals are for the labels. The model keeps the number as it came.
    EXPECT_EQ(page->viewModel->sourceSchemeModel().schemeValue.freeValueAmount, 1234.5);

    validity.reports.clear();
    // Called directly, to stand for coming back to the page. The log was just cleared, so the
    // single true in it comes from this call and not from the load.
    page->viewWillAppear(false);
    EXPECT_EQ(validity.reports, std::vector<bool> { true }) << "coming back re-reports the last validity";
}

TEST_F(SourceSchemeScreenTest, aFolioPickerTheInvestorAlreadyClosedDoesNotOpenAgainByItself)
{
    script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", Dict::array({
        Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
    auto page = showPage(TransactType::redeem, std::nullopt);
    // The tap opens the picker and folioSelected() closes it, both before 0.4 seconds have passed.
    // The page opens the picker by itself after a short wait, and that must not happen once the
    // choice is made.
    ASSERT_TRUE(driver.tap(page->folioTextField));
    page->folioSelected();
    driver.advance(0.4);
    EXPECT_FALSE(page->folioTextField->isFirstResponder());
}

TEST_F(SourceSchemeScreenTest, aNewFlowTakesTheFirstActiveFolioThenTheSchemePickedFromTheList)
{
    // F1 is active and F9 is not, so one list serves both halves: the first folio is taken at
    // load, and the second is refused when picked.
    script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", Dict::array({
        Dict { { "folioNumber", "F1" }, { "activeFlag", true } }, Dict { { "folioNumber", "F9" }, { "activeFlag", false } } }) } }));
    auto page = showPage(TransactType::redeem, std::nullopt);
    EXPECT_EQ(page->folioTextField->text(), "F1");
    EXPECT_TRUE(page->schemeTextField->isEnabled());
    // Time has to pass here because the picker opens a little after the folio is filled in.
    driver.advance(0.4);
    EXPECT_TRUE(page->folioTextField->isFirstResponder()) << "the picker opens for another choice";

    // Turning the wheel alone takes nothing. folioSelected() then reads the row it stands on, here
    // F9, and leaves F1 in place.
    ASSERT_TRUE(driver.selectPickerRow(page->pickerView.get(), 1));
    page->folioSelected();
    EXPECT_EQ(page->folioTextField->text(), "F1") << "an inactive folio is not taken";

    scriptFolioSchemes();
    ASSERT_TRUE(driver.tap(page->schemeTextField));
    settle();
    auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isSource);
    // The list gets the folio that was taken, not the inactive row the wheel was last left on.
    EXPECT_EQ(list->folio, "F1");
    // One reply is enough here, since the picked row is already a complete scheme and needs no
    // match against the folio's list.
    scriptHoldings({ { "freeValueAmount", 800 } });
    ASSERT_TRUE(driver.selectRow(list->tableView, { 1, 0 }));
    settle();
    EXPECT_EQ(stack->topViewController(), page.get());
    EXPECT_EQ(page->schemeTextField->text(), "Alpha Equity Fund");
    EXPECT_TRUE(page->isValid);
    EXPECT_EQ(validity.reports.back(), true);
    // The wire word for a redemption is "redemption", which is not the name of the enum value.
    EXPECT_EQ(dict::parse(lastRequest().body)->value("transactionType", ""), "redemption");
    // The picked scheme must join the folio already chosen and not replace it.
    EXPECT_EQ(page->viewModel->sourceSchemeModel().folioNumber, "F1");
    EXPECT_EQ(page->viewModel->sourceSchemeModel().schemeCode, "S1");
}

TEST_F(SourceSchemeScreenTest, noFolioToTakeLeavesTheSchemeFieldShut)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        std::string toast;
    };
    // An empty toast means the text on screen is not checked in that case. An inactive first folio
    // leaves the field empty just as an empty list does.
    Case const cases[] = {
        { "an empty list", test::envelope(true, "OK", Dict { { "folioList", Dict::array() } }), "No folio found" },
        { "a first folio that is inactive",
            test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F9" }, { "activeFlag", false } } }) } }), "" },
        { "a refusal", test::envelope(false, "Folios are not available."), "Folios are not available." },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        script("/folio/active-list", c.reply);
        auto page = showPage(TransactType::swp, std::nullopt);
        EXPECT_EQ(page->folioTextField->text(), "");
        EXPECT_FALSE(page->schemeTextField->isEnabled());
        EXPECT_FALSE(page->isValid);
        if (!c.toast.empty()) {
            EXPECT_TRUE(driver.isTextShown(c.toast));
        }
        // The field is shut, so the call is made directly to show that the page itself also
        // declines to open a list without a folio.
        page->openSchemeList();
        settle();
        EXPECT_EQ(stack->topViewController(), page.get()) << "no list without a folio";
        driver.advance(10);
        settle();
    }
}

TEST_F(SourceSchemeScreenTest, holdingsForASchemeNoLongerChosenAreDropped)
{
    scriptFolioSchemes();
    // 50000 is well above the 12000 an STP needs, so if these figures were wrongly kept for S0 the
    // page would turn valid and the test would fail.
    auto late = test::envelope(true, "OK", Dict { { "freeValueAmount", 50000 } });
    // Two seconds on the driver's clock, matched by advance(2) below, so the pick of S0 comes
    // while this reply is still out.
    late.delay = 2;
    script("/transaction/folio/scheme-value", late);
    scriptHoldings({ { "freeValueAmount", 50000 } });
    // The steps of showPage are repeated by hand because showPage ends with settle(), and here the
    // second pick has to come right after the page shows.
    auto page = instantiate<SourceSchemeViewController>(AppStoryboard::switchStory);
    validity.watch(page->validity());
    page->transactionType = TransactType::stp;
    page->initViewModel(holding());
    showRoot(page);
    // Before the first holdings arrive, the investor picks another scheme.
    script("/transaction/folio/scheme-value", test::envelope(false, "Holdings are not available."));
    // The refusal scripted just above is meant for S0, so no figures of its own can hide S1's if
    // those were stored by mistake.
    page->didSelectScheme(SchemeModel::fromDict(test::scheme("S0", "Other Fund", "DEBT")));
    driver.advance(2);
    settle();
    EXPECT_EQ(page->viewModel->sourceSchemeModel().schemeCode, "S0");
    EXPECT_FALSE(page->viewModel->sourceSchemeModel().schemeValue.freeValueAmount) << "S1's holdings are not S0's";
    EXPECT_FALSE(page->isValid);
    EXPECT_TRUE(driver.isTextShown("Holdings are not available."));
}

// On the smallest phone the holdings, shown once they arrive, make the page scroll: its end is
// theirs, with no white below; hidden again, they give their room back.
class SourceSchemeSmallPhoneTest : private test::PhoneScreen, public SourceSchemeScreenTest { };

TEST_F(SourceSchemeSmallPhoneTest, thePageEndsAtTheHoldingsWhileTheyShow)
{
    scriptFolioSchemes();
    scriptHoldings({ { "freeValueAmount", 800 } }, 2);
    auto page = showPage(TransactType::redeem, holding());
    // The small screen is the first base class, so it is in place before the sign-in fixture is
    // built. The width confirms that the page was laid out for it.
    ASSERT_EQ(page->view()->bounds().width(), 320);
    ASSERT_FALSE(page->schemeValueStcakView->isHidden());
    auto& scroll = *page->scrollView;
    // Without something to scroll, the two checks on the end of the page would say nothing about
    // its content size.
    ASSERT_GT(scroll.maximumContentOffset().y, 0) << "the holdings reach below the page";
    // Scrolling comes before the holdings are measured, because it moves their frame in the
    // window. Both numbers then belong to the same position.
    double end = test::scrolledToEnd(scroll);
    double holdings = test::frameInWindow(*page->schemeValueStcakView).maxY();
    EXPECT_LE(holdings, end) << "scrolled to its end, the last row of holdings shows";
    // Together the two limits put the end of the page between 0 and 40 points below the last row
    // of holdings.
    EXPECT_LE(end - holdings, 40) << "and no blank band under it";

    script("/transaction/folio/scheme-value", test::envelope(false, "Holdings are not available."));
    // The refused ask for S0 leaves the page without figures, which hides the holdings again. The
    // content size has to shrink with them.
    page->didSelectScheme(SchemeModel::fromDict(test::scheme("S0", "Other Fund", "DEBT")));
    settle();
    ASSERT_TRUE(page->schemeValueStcakView->isHidden());
    EXPECT_LE(scroll.maximumContentOffset().y, 0) << "the hidden holdings leave nothing to scroll to";
}

}

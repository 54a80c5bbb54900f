// The income page driven as a finger would: defaults from the lists, net worth against slab,
// and what counts as a net worth.
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/support/PhoneScreen.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

// Queues good replies for the three lists before a test body runs; a test may replace one before
// it calls open(). The other helper needs the page and window that open() makes.
class IncomeDetailsScreenTest : public ::testing::Test {
protected:
    IncomeDetailsScreenTest()
    {
        registerAllStoryboards();
        // The expected defaults, "01" here, occupation "2" and slab 3 below, are placed second in
        // their lists, so a page that simply took the first row would fail.
        api->onTaxStatus = FakeCreateFolioAPI::reply(TaxStatusListReply { true, "OK",
            std::vector<TaxStatusModel> { { "03", "HUF" }, { "01", "Individual" } } });
        api->onOccupation = FakeCreateFolioAPI::reply(OccupationListReply { true, "OK",
            std::vector<OccupationModel> { { "1", "Business" }, { "2", "Service" } } });
        api->onIncomeSlab = FakeCreateFolioAPI::reply(IncomeSlabListReply { true, "OK",
            std::vector<IncomeSlabModel> { { 2, "1 - 5 Lakhs" }, { 3, "5 - 10 Lakhs" } } });
    }

    // Everything the page depends on is set before the window shows it, because the first recorded
    // list call already carries the filter. Validity is watched from before that point too, so the
    // reports made while opening are caught. Without a saved model the page opens as for a new
    // folio.
    IncomeDetailsViewController& open(std::optional<IncomeDetailsModel> saved = std::nullopt, std::string filter = "ADULT")
    {
        page = instantiate<IncomeDetailsViewController>(AppStoryboard::folio);
        page->API = api;
        page->incomeDetailViewModel = std::make_shared<IncomeDetailViewModel>(std::move(saved));
        page->taxStatusFilter = std::move(filter);
        validity.watch(page->validity());
        shown = std::make_unique<test::FolioPageWindow>(page);
        return *page;
    }

    // Clears the field first, so the text replaces an earlier net worth and is not added to it,
    // and closes the keyboard so the checks that follow see the field after editing has ended.
    void typeNetWorth(std::string const& text)
    {
        auto& driver = shown->driver;
        driver.tap(page->netWorthField);
        driver.clear(page->netWorthField);
        driver.type(page->netWorthField, text);
        driver.dismissKeyboard();
    }

    // 05-Mar-2024 in India, still 04-Mar in UTC.
    test::ManualClockScope clock { test::ManualClockScope::utc(2024, 3, 4, 20, 30), "Asia/Kolkata" };
    std::shared_ptr<FakeCreateFolioAPI> api = std::make_shared<FakeCreateFolioAPI>();
    test::ValidityLog validity;
    std::shared_ptr<IncomeDetailsViewController> page;
    // Declared last and so destroyed first, while the page, the fake API and the clock still
    // exist.
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(IncomeDetailsScreenTest, aNewFolioTakesTheDefaultsAndMayGoOnWithoutInput)
{
    auto& screen = open();
    auto const& model = screen.incomeDetailViewModel->incomeDetailsModel;
    EXPECT_EQ(model.taxStatusCode, "01");
    EXPECT_EQ(model.taxStatus, "Individual");
    EXPECT_EQ(model.occupationCode, "2");
    EXPECT_EQ(model.annualIncomeCode, 3);
    EXPECT_EQ(model.annualIncome, "5 - 10 Lakhs");
    EXPECT_EQ(screen.taxStatusField->text(), "Individual");
    EXPECT_EQ(screen.grossAnnualIncomeField->text(), "5 - 10 Lakhs");
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(validity.reports.empty());
    EXPECT_TRUE(validity.reports.back());
    EXPECT_EQ(api->calls.front(), R"(taxStatus {"taxStatusFilter":"ADULT"})");
}

TEST_F(IncomeDetailsScreenTest, aNetWorthReplacesTheSlabAndOnlyAWholeNumberCounts)
{
    auto& screen = open();
    auto const& model = screen.incomeDetailViewModel->incomeDetailsModel;
    typeNetWorth("500000");
    EXPECT_EQ(model.netWorth, 500000);
    // The clock stands at 20:30 UTC on 4 March; India is five and a half hours ahead, so it is
    // 02:00 on the 5th there. A date formatted in UTC would read 04-Mar-2024.
    EXPECT_EQ(model.netWorthDate, "05-Mar-2024");
    // Net worth and slab exclude each other: typing one clears the other in the model and on
    // screen, and the page stays valid with the net worth alone.
    EXPECT_FALSE(model.annualIncomeCode);
    EXPECT_FALSE(model.annualIncome);
    EXPECT_EQ(screen.grossAnnualIncomeField->text(), "");
    EXPECT_EQ(screen.netWorthDateField->text(), "05-Mar-2024");
    EXPECT_TRUE(validity.reports.back());

    // The refused point does not end the typing: the last 5 still arrives, so the digits join up
    // to 50005 and are not cut to 5000.
    typeNetWorth("5000.5");
    EXPECT_EQ(screen.netWorthField->text(), "50005") << "the point is no key of the number pad";
    EXPECT_EQ(model.netWorth, 50005);

    typeNetWorth("750000");
    EXPECT_TRUE(validity.reports.back());
    EXPECT_EQ(screen.netWorthField->warningLabel->text(), "");
}

TEST_F(IncomeDetailsScreenTest, aReopenedNetWorthGetsNoDefaultSlab)
{
    // Saved with a net worth and no slab. Filling in the default slab, as for a new folio, would
    // leave the record with both.
    IncomeDetailsModel saved;
    saved.taxStatusCode = "01";
    saved.occupationCode = "1";
    saved.netWorth = 900000;
    saved.netWorthDate = "01-Mar-2024";
    auto& screen = open(saved);
    auto const& model = screen.incomeDetailViewModel->incomeDetailsModel;
    EXPECT_FALSE(model.annualIncomeCode);
    // The saved record holds just the code "1"; the name is looked up in the loaded list, and the
    // default occupation "2" does not override it.
    EXPECT_EQ(model.occupation, "Business");
    EXPECT_EQ(screen.netWorthField->text(), "900000");
    EXPECT_EQ(screen.grossAnnualIncomeField->text(), "");
    EXPECT_TRUE(validity.reports.back());
}

TEST_F(IncomeDetailsScreenTest, choosingASlabClearsTheNetWorthAndTheDateWheelKeepsToTheLastYear)
{
    auto& screen = open();
    typeNetWorth("500000");
    auto& driver = shown->driver;
    driver.tap(screen.grossAnnualIncomeField);
    // Row 0 is the slab with code 2, not the default 3, so the check below cannot pass on a
    // default that was merely put back.
    driver.selectPickerRow(test::pickerOf(screen.grossAnnualIncomeField), 0);
    driver.dismissKeyboard();
    auto const& model = screen.incomeDetailViewModel->incomeDetailsModel;
    EXPECT_EQ(model.annualIncomeCode, 2);
    EXPECT_FALSE(model.netWorth);
    EXPECT_FALSE(model.netWorthDate);
    EXPECT_EQ(screen.netWorthField->text(), "");

    driver.tap(screen.netWorthDateField);
    EXPECT_EQ(screen.datePicker->maximumDate(), clock.now());
    // The range is one calendar year ending now, to the minute: from 4 March 2023 20:30 UTC to 4
    // March 2024 20:30 UTC.
    EXPECT_EQ(screen.datePicker->minimumDate(), test::ManualClockScope::utc(2023, 3, 4, 20, 30));
}

TEST_F(IncomeDetailsScreenTest, aFailedListShowsItsMessageAndLoadsAgainOnFocus)
{
    api->onOccupation = FakeCreateFolioAPI::reply(OccupationListReply { false, "Occupations are down", std::nullopt });
    auto& screen = open();
    EXPECT_TRUE(shown->driver.isTextShown("Occupations are down"));
    // A failed load leaves the list unset rather than empty, which is how the test tells it from a
    // loaded one further down.
    EXPECT_FALSE(screen.occupationViewModels);
    api->onOccupation = FakeCreateFolioAPI::reply(OccupationListReply { true, "OK", std::vector<OccupationModel> { { "2", "Service" } } });
    shown->driver.tap(screen.occupationField);
    // One call came from opening the page and the second from the focus, which picks up the good
    // reply queued just before the tap.
    EXPECT_EQ(std::count(api->calls.begin(), api->calls.end(), "occupation"), 2);
    ASSERT_TRUE(screen.occupationViewModels);
    shown->driver.tap(screen.taxStatusField);
    EXPECT_EQ(std::count(api->calls.begin(), api->calls.end(), "occupation"), 2) << "a loaded list is not asked again";
}

TEST_F(IncomeDetailsScreenTest, aMinorsListWithoutTheDefaultLeavesTheTaxStatusToBePicked)
{
    api->onTaxStatus = FakeCreateFolioAPI::reply(TaxStatusListReply { true, "OK",
        std::vector<TaxStatusModel> { { "02", "On behalf of Minor" } } });
    auto& screen = open(std::nullopt, "MINOR");
    EXPECT_EQ(api->calls.front(), R"(taxStatus {"taxStatusFilter":"MINOR"})");
    auto const& model = screen.incomeDetailViewModel->incomeDetailsModel;
    // The default code is in the model although this list has no such row, so the field has no
    // name to show and the page is not valid. The code alone is not enough to go on.
    EXPECT_EQ(model.taxStatusCode, "01");
    EXPECT_EQ(screen.taxStatusField->text(), "");
    EXPECT_FALSE(validity.reports.back());

    auto& driver = shown->driver;
    driver.tap(screen.taxStatusField);
    driver.dismissKeyboard(); // the wheel's first row, never turned
    EXPECT_EQ(model.taxStatusCode, "02");
    EXPECT_EQ(screen.taxStatusField->text(), "On behalf of Minor");
    EXPECT_TRUE(validity.reports.back());
}

// On a 320x568 phone, with a net worth given: "OR" stands well apart from the caption floating
// over the net worth, and the net worth's warning line above the caption over its date.
class SmallIncomeDetailsScreenTest : private test::PhoneScreen, public IncomeDetailsScreenTest { };

TEST_F(SmallIncomeDetailsScreenTest, orAndTheNetWorthsWarningStandClearOfTheCaptionsBelowThem)
{
    auto& screen = open();
    // Makes sure the small phone is in effect; on a wider screen the distances below would prove
    // nothing about this one.
    ASSERT_EQ(screen.view()->bounds().width(), 320);
    typeNetWorth("500000");
    // With both fields filled their captions float above them, which is the state where the texts
    // could collide.
    ASSERT_EQ(screen.netWorthDateField->text(), "05-Mar-2024");
    auto* either = shown->driver.find("orLabel");
    ASSERT_NE(either, nullptr);
    using test::frameInWindow;
    // Both frames are taken in window coordinates so that they can be compared. If "OR" ended at
    // 200, the caption would have to start at 208 or lower.
    EXPECT_GE(frameInWindow(*screen.netWorthField->placeholderLabel).minY() - frameInWindow(*either).maxY(), 8)
        << "\"OR\" stands apart from the caption, not against it";
    EXPECT_LE(frameInWindow(*screen.netWorthField->warningLabel).maxY(), frameInWindow(*screen.netWorthDateField->placeholderLabel).minY());
}

}

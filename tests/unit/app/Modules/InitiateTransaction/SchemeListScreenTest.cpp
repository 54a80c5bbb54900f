// The scheme list driven as a person would: search, type filter, picking a row, and failures.
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListTableViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeTypeTableViewCell.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NoRecordView.h"
#include "platform/ui/Button.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Runs the scheme list screen on the sign-in fixture's navigation stack, with server replies
// scripted by path and time moved by hand. A recording opener is the root and the list's delegate,
// so a picked scheme can be read back from it after the list has closed. Each test scripts its
// reply first, then pushes a list that loads it, then taps, types or filters and compares the
// scheme codes in the list's data source. A reply has to be scripted before the action that asks
// for it, and settle() has to follow before the result is read.
class SchemeListScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // The opener's in-class initializer has run by the time this body does, so the root is a live
    // object although the member is declared last.
    SchemeListScreenTest() { showRoot(opener); }

    /// Pushes a target list for switch over the opener and lets it load.
    std::shared_ptr<SchemeListViewController> openTargetList()
    {
        auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
        // These flags and the transaction type make up the request path,
        // /scheme/ALL/switchenabled/false/false, which scriptSchemes answers. They are set before
        // the push because the push starts the load.
        list->isSource = false;
        list->isDistributor = false;
        list->transactionType = TransactType::switchTrans;
        list->delegate = opener;
        stack->pushViewController(list, true);
        settle();
        return list;
    }

    void scriptSchemes(Dict const& schemes)
    {
        // The path has to match what openTargetList asks for. Changing a flag or the type there
        // means changing this path too.
        script("/scheme/ALL/switchenabled/false/false", test::envelope(true, "OK", Dict { { "schemeList", schemes } }));
    }

    static std::vector<std::string> shownCodes(SchemeListViewController const& list)
    {
        // Reads the data source rather than the cells, so rows scrolled out of sight count as well
        // and their order is kept.
        std::vector<std::string> codes;
        for (auto const& row : list.dataSource.value())
            codes.push_back(row.schemeCode());
        return codes;
    }

    /// Replaces the search text as a person would, one edit through the delegate.
    static void search(SchemeListViewController& list, std::string const& text)
    {
        // The range covers the whole current text, so the new text replaces the old one instead of
        // being added to it. With an empty text this clears the field.
        list.searchBar->replaceCharacters({ 0, list.searchBar->text().size() }, text);
    }

    // Shared, because it is both the root of the stack and the delegate of the lists, and the
    // tests read its picks after a list has gone.
    std::shared_ptr<test::RecordingOpener> opener = std::make_shared<test::RecordingOpener>();
};

// A search opened and put away while the list loaded (by the app: the progress overlay keeps a
// finger off its button) stays away when the list comes.
TEST_F(SchemeListScreenTest, aLateListDoesNotReopenASearchPutAway)
{
    auto slow = test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("A", "Large Cap Fund", "EQUITY") }) } });
    // The reply is held for one second of the driver's clock, so openTargetList returns with the
    // list still on its way. The advance(1) below delivers it.
    slow.delay = 1;
    script("/scheme/ALL/switchenabled/false/false", slow);
    auto list = openTargetList();
    // Opening and closing the search here falls between the request and its reply. Done after the
    // reply, it would not show whether the arriving list opens the search again.
    ASSERT_TRUE(list->searchBar->becomeFirstResponder());
    list->searchBar->resignFirstResponder();
    driver.advance(1);
    EXPECT_EQ(shownCodes(*list), std::vector<std::string> { "A" });
    EXPECT_FALSE(list->searchBar->isFirstResponder());
}

TEST_F(SchemeListScreenTest, searchIsACaseInsensitiveSubstringOverEveryLoadedRowWithinTheType)
{
    // The rows are chosen to pull the rules apart. C has a hyphen where A and B have a space, E
    // has no type at all, and F has the type "all" in lower case, which must not be taken for the
    // filter value ALL.
    scriptSchemes(Dict::array({ test::scheme("A", "Large Cap EQUITY Fund", "EQUITY"), test::scheme("B", "Mid Cap Equity Fund", "EQUITY"),
        test::scheme("C", "Equity-Fund Plan", "ELSS"), test::scheme("D", "Short Term Debt Fund", "DEBT"),
        Dict { { "schemeCode", "E" }, { "schemeName", "Equity Savings" } }, test::scheme("F", "Odd Fund", "all") }));
    auto list = openTargetList();
    EXPECT_FALSE(list->filterButton->isHidden()) << "the target list offers the type filter";
    EXPECT_FALSE(list->searchView->isHidden()) << "a loaded list opens the search";
    EXPECT_TRUE(list->searchBar->isFirstResponder());
    // The frames are compared with each other and not with fixed numbers, so the check holds
    // whatever height the search view has.
    EXPECT_EQ(list->tableView->frame().minY(), list->searchView->frame().maxY()) << "the list starts under the search";
    EXPECT_EQ(shownCodes(*list), (std::vector<std::string> { "A", "B", "C", "D", "E", "F" }));
    auto* first = dynamic_cast<SchemeListTableViewCell*>(list->tableView->cellForRow({ 0, 0 }));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleLabel->text(), "Large Cap EQUITY Fund");

    struct Case {
        char const* why;
        std::string type;
        std::string text;
        std::vector<std::string> codes;
    };
    // The cases run in order on one list, and each sets both the type and the text. For "equity"
    // under ALL, the names of A, B, C and E contain it in some case, while "Short Term Debt Fund"
    // and "Odd Fund" do not.
    Case const cases[] = {
        { "any case", "ALL", "equity", { "A", "B", "C", "E" } },
        { "a plain substring: no match across the hyphen", "ALL", "Equity Fund", { "A", "B" } },
        { "within the type in force", "EQUITY", "cap", { "A", "B" } },
        { "clearing the text restores the type's rows", "EQUITY", "", { "A", "B" } },
        { "a row without a type only under ALL", "DEBT", "", { "D" } },
        { "all in lower case is a type like any other", "all", "", { "F" } },
        { "nothing matches", "ALL", "gold", {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The type goes first and the text second, because applying a type shows all of its rows.
        // In the other order the text's narrowing would be undone.
        list->didApplyFilter(c.type);
        search(*list, c.text);
        EXPECT_EQ(shownCodes(*list), c.codes);
    }
    search(*list, "cap");
    list->didApplyFilter("EQUITY");
    EXPECT_EQ(shownCodes(*list), (std::vector<std::string> { "A", "B" })) << "a new type shows all its rows";
    // Putting the search away has to do three things: hide the view, move the table up into its
    // place and empty the text. The checks below take them one by one, including that the table
    // still reaches the bottom of the page.
    ASSERT_TRUE(driver.tap("dismissSearchButton"));
    EXPECT_TRUE(list->searchView->isHidden());
    EXPECT_EQ(list->tableView->frame().minY(), list->searchView->frame().minY()) << "no blank band where the search stood";
    EXPECT_EQ(list->tableView->frame().maxY(), list->view()->bounds().height());
    EXPECT_EQ(list->searchBar->text(), "");
    // The one request is the load made when the list was pushed. The filtering above worked on the
    // rows already held.
    EXPECT_EQ(shell.requests().size(), 1u) << "search and filter never ask the server again";
    for (auto const& view : list->view()->subviews())
        EXPECT_EQ(dynamic_cast<NoRecordView*>(view.get()), nullptr) << "an empty search shows an empty table";
}

TEST_F(SchemeListScreenTest, aTappedRowGoesBackOnceAndTheListCloses)
{
    scriptSchemes(Dict::array({ test::scheme("A", "Alpha Fund", "EQUITY"), test::scheme("B", "Beta Fund", "DEBT") }));
    auto list = openTargetList();
    // An index path is row first, then section, so { 1, 0 } is the second row, scheme B.
    ASSERT_TRUE(driver.selectRow(list->tableView, { 1, 0 }));
    settle();
    ASSERT_EQ(opener->picked.size(), 1u);
    EXPECT_EQ(opener->picked[0].schemeCode, "B");
    // The list's own view model and its delegate have to agree on the picked scheme.
    EXPECT_EQ(list->viewModel.selectedScheme, opener->picked[0]);
    EXPECT_EQ(stack->topViewController(), opener.get());

    // The second list is a new controller and loads for itself, so it needs a reply of its own.
    scriptSchemes(Dict::array({ test::scheme("A", "Alpha Fund", "EQUITY") }));
    auto again = openTargetList();
    ASSERT_TRUE(driver.tap("backButton"));
    settle();
    EXPECT_EQ(stack->topViewController(), opener.get());
    // The count is still one from the first half, so a pick reported on the way back would show as
    // two.
    EXPECT_EQ(opener->picked.size(), 1u) << "leaving by Back tells nobody";
}

TEST_F(SchemeListScreenTest, aFailedOrEmptyListShowsNoSchemesAndAFailureItsMessage)
{
    // Set before the push, so the load itself meets the missing connection. That no request was
    // recorded shows the failure came before anything was sent.
    shell.reachability->setReachable(false);
    auto offline = openTargetList();
    EXPECT_TRUE(driver.isTextShown("No Schemes Found"));
    EXPECT_TRUE(driver.isTextShown("No internet connection!!!"));
    EXPECT_TRUE(shell.requests().empty());
    EXPECT_TRUE(offline->dataSource.value().empty());
    // Popped by hand, because without rows there is nothing to pick that would close the list.
    stack->popViewController(false);
    settle();
    // The last check wants no overlay text at all, so time moves on here. Otherwise the offline
    // message could still be up and be taken for one from the empty list.
    driver.advance(3);

    shell.reachability->setReachable(true);
    scriptSchemes(Dict::array());
    openTargetList();
    EXPECT_TRUE(driver.isTextShown("No Schemes Found"));
    EXPECT_TRUE(driver.overlayTexts().empty()) << "an empty list is no failure";
}

TEST_F(SchemeListScreenTest, theSourceListOfInstantRedemptionIsTheFolios)
{
    // The slash inside folio F/1 is percent-encoded, so the folio stays one path segment.
    // Unencoded, the path would have one segment more and this reply would not match.
    script("/scheme/F%2F1/instantRedemption", test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("L", "Liquid Fund", "LIQUID") }) } }));
    auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
    list->isSource = true;
    list->folio = "F/1";
    list->transactionType = TransactType::instantRedeem;
    list->delegate = opener;
    stack->pushViewController(list, true);
    settle();
    EXPECT_TRUE(list->filterButton->isHidden());
    EXPECT_EQ(shownCodes(*list), std::vector<std::string> { "L" });
    EXPECT_EQ(lastRequest().method, "GET");
}

TEST_F(SchemeListScreenTest, theFilterMarksTheTypeInForceAndAppliesTheTappedOne)
{
    scriptSchemes(Dict::array({ test::scheme("A", "Alpha Fund", "EQUITY"), test::scheme("B", "Beta Fund", "DEBT") }));
    auto list = openTargetList();
    // Scripted just before the tap, because the filter page asks for the types when it opens and
    // not when the list loads.
    script("/schemeType", test::envelope(true, "OK", Dict { { "schemeType", Dict::array({ "ALL", "EQUITY", "DEBT" }) } }));
    ASSERT_TRUE(driver.tap(list->filterButton));
    settle();
    auto* filter = dynamic_cast<SchemeFilterViewController*>(list->presentedViewController());
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->tableView->isHidden());
    // The lambda copies the pointer, so it reads the filter opened here. Assigning filter again
    // further down does not change what it looks at.
    auto marked = [filter] {
        std::vector<bool> marks;
        for (int row = 0; row < 3; ++row) {
            auto cell = filter->tableView->cellForRow({ row, 0 });
            auto* typed = dynamic_cast<SchemeTypeTableViewCell*>(cell);
            // A missing cell, or one of another kind, counts as not marked. It then shows up as a
            // wrong mark instead of a null dereference.
            marks.push_back(typed && typed->selectedButton->isSelected());
        }
        return marks;
    };
    // No type has been applied yet, so the first row, ALL, is the one in force.
    EXPECT_EQ(marked(), (std::vector<bool> { true, false, false }));
    // Row 2 is DEBT. The tap moves the mark from ALL to it, and the list's filterType is checked
    // after Apply.
    ASSERT_TRUE(driver.selectRow(filter->tableView, { 2, 0 }));
    settle();
    EXPECT_EQ(marked(), (std::vector<bool> { false, false, true }));
    ASSERT_TRUE(driver.tap("applyButton"));
    settle();
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_EQ(list->filterType, "DEBT");
    EXPECT_EQ(shownCodes(*list), std::vector<std::string> { "B" });

    // The filter asks again on its second opening. This time the refusal has to hide the table and
    // show the server's message.
    script("/schemeType", test::envelope(false, "Scheme types are not available."));
    ASSERT_TRUE(driver.tap(list->filterButton));
    settle();
    filter = dynamic_cast<SchemeFilterViewController*>(list->presentedViewController());
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->tableView->isHidden());
    EXPECT_TRUE(driver.isTextShown("Scheme types are not available."));
    ASSERT_TRUE(driver.tap("crossButton"));
    settle();
    // DEBT was applied in the first half, so a failed load of the types followed by closing must
    // not set the list back to ALL.
    EXPECT_EQ(list->filterType, "DEBT") << "closing keeps the type in force";
}

}

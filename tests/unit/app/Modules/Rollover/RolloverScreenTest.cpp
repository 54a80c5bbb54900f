// The rollover screen driven as a person would: the schemes open for rollover, the value page
// they open, a folio's history, and the views that say a list failed or is empty.
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Modules/Rollover/View/Cell/RolloverHistoryTableViewCell.h"
#include "app/Modules/Rollover/View/Cell/RolloverSchemeTableViewCell.h"
#include "app/Modules/Rollover/View/RolloverValueViewController.h"
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Modules/Rollover/ViewModel/RolloverValueViewModel.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Exercises a screen whose two tabs share one table: the schemes open for rollover, and the
// history of one chosen folio. Replies are scripted by path before the step that sends the
// request; then the test settles and reads the table, the navigation stack and the views laid over
// the screen. Several tests stay on one screen through many steps, because what a load clears or
// keeps from the step before is what they check. The last test leaves loading aside and configures
// a single history cell twice.
Dict schemeRecord(std::string const& code, std::string const& name)
{
    return { { "schemeCode", code }, { "schemeName", name },
        { "folioDetails", Dict::array({ Dict { { "folioNumber", "F1" }, { "currentValue", Dict { { "freeValueAmount", 1000 } } } } }) } };
}

// The scheme name is made from the reference, so "C1" gives "Fund C1" and the labels of a row can
// be traced to one record. The amount is text because a number there would read as absent.
Dict historyRecord(std::string const& ref, std::string const& mode)
{
    return { { "cams_ref_no", ref }, { "rolloverMode", mode }, { "schemeName", "Fund " + ref }, { "amountOrUnits", "100" },
        { "call_completed_date", "01-Dec-2026" } };
}

// Test bodies are classes derived from this one, so the protected base still gives them its stack,
// driver and script.
class RolloverScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// The screen over two others, as the chooser pushes it.
    std::shared_ptr<RolloverViewController> open()
    {
        // Makes a stack of three: a root, an empty controller in the chooser's place, and the
        // rollover screen. With that depth a return to the root leaves 1 controller, where a plain
        // pop would leave 2.
        showRoot(std::make_shared<ui::ViewController>());
        stack->pushViewController(std::make_shared<ui::ViewController>(), false);
        auto screen = instantiate<RolloverViewController>(AppStoryboard::rollover);
        stack->pushViewController(screen, false);
        // Showing the screen already asks for the schemes, so a test that reads them scripts the
        // reply before calling open.
        settle();
        return screen;
    }

    // Adds one for each direct child of the screen's view that is a View; deeper ones are not
    // looked at. Being a count, it also shows when the same view has been laid on twice.
    template<class View>
    int count(ui::ViewController& screen) const
    {
        int found = 0;
        for (auto const& subview : screen.view()->subviews())
            found += std::dynamic_pointer_cast<View>(subview) != nullptr;
        return found;
    }

    // Looks in section 0 and gives null when the row has no cell or a cell of another type, so
    // asking for a history cell while schemes are listed finds nothing.
    template<class Cell>
    Cell* cell(ui::TableView& table, int row) const
    {
        return dynamic_cast<Cell*>(table.cellForRow(ui::IndexPath(row, 0)));
    }
};

TEST_F(RolloverScreenTest, aSchemeRowOpensTheValuePageForThatScheme)
{
    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array({
        schemeRecord("RS1", "Fund A"), schemeRecord("RS2", "Fund B") }) } }));
    auto screen = open();
    EXPECT_EQ(requestsTo("/rollover/applicable").at(0).method, "GET");
    // The request tab is selected without a tap, and the folio field stays hidden until the
    // history tab is opened.
    EXPECT_TRUE(screen->requestButton->isSelected());
    EXPECT_TRUE(screen->folioView->isHidden());
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
    auto* row = cell<RolloverSchemeTableViewCell>(*screen->tableView, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->schemeNameLabel->text(), "Fund B");

    // The second row is chosen, so a page that took the first scheme regardless would be caught by
    // the code "RS2" below.
    ASSERT_TRUE(driver.selectRow(screen->tableView, { 1, 0 }));
    settle();
    auto* page = dynamic_cast<RolloverValueViewController*>(stack->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewModel->rolloverSchemeModel.schemeCode, "RS2");

    // Takes the value page off first, so that the back button tapped next belongs to the rollover
    // screen.
    stack->popViewController(false);
    settle();
    ASSERT_TRUE(driver.tap("backButton"));
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "back goes to the root, past the chooser";
}

// Takes one screen through an empty list, two failures and a success, since each load has to clear
// what the one before it put up.
TEST_F(RolloverScreenTest, anEmptyOrFailedSchemeListSaysSoAndRetryAsksAgain)
{
    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array() } }));
    auto screen = open();
    EXPECT_EQ(count<NoRecordView>(*screen), 1);
    EXPECT_TRUE(driver.isTextShown("No Schemes Found"));

    script("/rollover/applicable", test::envelope(false, "Rollover closed"));
    // Tapping the tab that is already selected loads the schemes again.
    ASSERT_TRUE(driver.tap(screen->requestButton));
    settle();
    EXPECT_EQ(count<NoRecordView>(*screen), 0) << "a load removes the no-record view";
    EXPECT_EQ(count<ErrorView>(*screen), 1);
    EXPECT_TRUE(isToastShown("Rollover closed"));
    script("/rollover/applicable", test::envelope(false, "Rollover closed"));
    ASSERT_TRUE(driver.tap(screen->requestButton));
    settle();
    EXPECT_EQ(count<ErrorView>(*screen), 1) << "a second failure replaces the band";

    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array({ schemeRecord("RS1", "Fund A") }) } }));
    // Retry goes through the same request as the tab: the error view leaves and the one scheme
    // fills one row.
    screen->retryActionTapped();
    settle();
    EXPECT_EQ(count<ErrorView>(*screen), 0);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);
}

// The folio wheel opened and closed while the folios loaded (the progress overlay keeps a finger
// off it, so the app opens it here) stays closed when they come.
TEST_F(RolloverScreenTest, aLateFolioListDoesNotReopenTheWheelClosedMeanwhile)
{
    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array({ schemeRecord("RS1", "Fund A") }) } }));
    auto screen = open();
    auto slow = test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" } } }) } });
    // The delay holds the folio list back while the wheel is opened and closed; without it the
    // list might arrive first and the case would not arise.
    slow.delay = 1;
    script("/folio/active-list", slow);
    ASSERT_TRUE(driver.tap(screen->historyButton));
    ASSERT_TRUE(screen->folioTextField->becomeFirstResponder());
    driver.dismissKeyboard();
    // Advances by the reply's delay, so the list comes in only after the wheel has been closed.
    driver.advance(1);
    EXPECT_FALSE(screen->folioTextField->isFirstResponder());
}

// Follows one screen from choosing a folio to the schemes, back to the history and on to a second
// folio. Each visit to a tab asks for its list again, which is why the same paths are scripted
// more than once.
TEST_F(RolloverScreenTest, theHistoryOfTheChosenFolioListsCancelledRequestsFirst)
{
    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array({ schemeRecord("RS1", "Fund A") }) } }));
    auto screen = open();
    script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", Dict::array({
        Dict { { "folioNumber", "F1" } }, Dict { { "folioNumber", "F2" } } }) } }));
    ASSERT_TRUE(driver.tap(screen->historyButton));
    settle();
    EXPECT_FALSE(screen->folioView->isHidden());
    EXPECT_EQ(screen->historySelectedView->alpha(), 1);
    EXPECT_EQ(screen->requestSelectedView->alpha(), 0);
    // The wheel opens by itself here, as nobody closed it while the folios were loading.
    EXPECT_TRUE(screen->folioTextField->isFirstResponder()) << "the picker opens";
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0) << "no folio chosen yet";

    // The registered record stands first in the reply, while row 0 has to show the cancelled C1.
    script("/rollover/get/all", test::envelope(true, "OK", Dict { { "registered", Dict::array({ historyRecord("R1", "Amount") }) },
                                                             { "cancelled", Dict::array({ historyRecord("C1", "AllUnits") }) } }));
    screen->folioSelected(); // Done without turning the wheel: the first folio
    settle();
    EXPECT_EQ(screen->folioTextField->text(), "F1");
    auto sent = requestsTo("/rollover/get/all");
    // Exactly one request, which also shows that opening the history tab asks for no history
    // before a folio is chosen.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "folioNo", "F1" } }));
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
    auto* first = cell<RolloverHistoryTableViewCell>(*screen->tableView, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transactionIdLabel->text(), "C1");
    EXPECT_EQ(first->modelLabel->text(), "AllUnits");
    EXPECT_EQ(first->transactionDateLabel->text(), "01-Dec-2026");
    EXPECT_EQ(first->schemeNameLabel->text(), "Fund C1");

    // A history row opens nothing; switching tabs keeps both lists.
    ASSERT_TRUE(driver.selectRow(screen->tableView, { 0, 0 }));
    settle();
    EXPECT_EQ(stack->topViewController(), screen.get());
    script("/rollover/applicable", test::envelope(true, "OK", Dict { { "schemes", Dict::array({ schemeRecord("RS1", "Fund A") }) } }));
    ASSERT_TRUE(driver.tap(screen->requestButton));
    settle();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 1);

    // Another folio: the rows go at once; an empty history says so.
    script("/folio/active-list", test::envelope(true, "OK", Dict { { "folioList", Dict::array({
        Dict { { "folioNumber", "F1" } }, Dict { { "folioNumber", "F2" } } }) } }));
    ASSERT_TRUE(driver.tap(screen->historyButton));
    settle();
    // These rows are kept from the earlier load; no new history reply has been scripted at this
    // point.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2) << "the last folio's rows until another is chosen";
    script("/rollover/get/all", test::envelope(true, "OK", Dict::object()));
    // Row 1 is F2, counting from 0 in the order of the folio list. The next call confirms it and
    // starts the load.
    ASSERT_TRUE(driver.selectPickerRow(screen->pickerView.get(), 1));
    screen->folioSelected();
    // Checked before settling, while the reply is still to come. Zero rows here means that F1's
    // rows leave when F2 is chosen and not when its history arrives.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    settle();
    EXPECT_TRUE(driver.isTextShown("No Records Found"));
    EXPECT_EQ(screen->folioTextField->text(), "F2");
}

TEST_F(RolloverScreenTest, aHistoryRowWritesEveryLabelSoNothingOfAnEarlierRowStays)
{
    // Opened only for its table, from which the cell is taken; the scheme list plays no part.
    auto screen = open();
    auto cellView = screen->tableView->dequeue<RolloverHistoryTableViewCell>("RolloverHistoryTableViewCell", { 0, 0 });
    ASSERT_NE(cellView, nullptr);
    cellView->configureCell({ RolloverDetailModel::fromDict(historyRecord("X1", "Amount")) });
    EXPECT_EQ(cellView->amountOrUnitLabel->text(), "100");
    // Configures the same cell again, as happens when a table reuses one. This record has no mode
    // or date, and its amount is a number, so "100", "Amount" and "01-Dec-2026" must all give way
    // to empty text.
    cellView->configureCell({ RolloverDetailModel::fromDict({ { "schemeName", "Only" }, { "cams_ref_no", "X2" }, { "amountOrUnits", 500 } }) });
    EXPECT_EQ(cellView->schemeNameLabel->text(), "Only");
    EXPECT_EQ(cellView->transactionIdLabel->text(), "X2");
    EXPECT_EQ(cellView->amountOrUnitLabel->text(), "") << "a number is no text";
    EXPECT_EQ(cellView->modelLabel->text(), "");
    EXPECT_EQ(cellView->transactionDateLabel->text(), "");
}

}

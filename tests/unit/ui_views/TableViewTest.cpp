/*
 * Drives a table view through its public calls and checks what it asks of its data source and
 * tells its delegate. A fixture joins a table 440 points high, a manual clock, and one object that
 * is both data source and delegate and logs row requests and selection events. reloadData leaves
 * the cells to a later layout pass, so tests run the clock until idle before they look at rows;
 * drags and scrolls take effect at once. The data must change before the table is told, since the
 * table reads it back through the data source.
 */
#include "platform/ui/TableView.h"

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewHeaderFooterView.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::IndexPath;
using ui::TableView;

class CountingCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    void prepareForReuse() override
    {
        ui::TableViewCell::prepareForReuse();
        ++reuses;
    }
    int reuses = 0;
};

// A screen's table: rows of text, a log of what the table asked, and a paging trigger.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(TableView& table, IndexPath indexPath) override
    {
        configured.push_back(indexPath.row);
        auto cell = table.dequeueReusableCell("Row", indexPath);
        // The index is not checked, so rows must not shrink without a reloadData or deleteRows
        // before the table asks again.
        cell->textLabel()->setText(rows[static_cast<size_t>(indexPath.row)]);
        return cell;
    }
    void willDisplay(TableView& table, ui::TableViewCell&, IndexPath indexPath) override
    {
        // The screens' paging: the last row coming into view asks for the next page.
        if (pageSize > 0 && indexPath.row == static_cast<int>(rows.size()) - 1) {
            ++pagesRequested;
            // The rows must grow before reloadData, which makes the table take the new count. This
            // also moves the last index on, so the row just shown no longer meets the condition:
            // with 20 rows and a page of 20, row 19 triggers once and row 39 is next.
            append(pageSize);
            table.reloadData();
        }
    }
    std::optional<IndexPath> willSelectRowAt(TableView&, IndexPath indexPath) override
    {
        if (indexPath.row == refusedRow)
            return std::nullopt;
        return indexPath;
    }
    void didSelectRowAt(TableView&, IndexPath indexPath) override { events.push_back("select " + std::to_string(indexPath.row)); }
    void didDeselectRowAt(TableView&, IndexPath indexPath) override { events.push_back("deselect " + std::to_string(indexPath.row)); }

    void append(int count)
    {
        // Each name takes the size before the push, so it equals the row's index: appending 20 to
        // 20 rows gives "Row 20" to "Row 39".
        for (int i = 0; i < count; ++i)
            rows.push_back("Row " + std::to_string(rows.size()));
    }

    std::vector<std::string> rows;
    std::vector<int> configured;
    std::vector<std::string> events;
    int pageSize = 0;
    int pagesRequested = 0;
    int refusedRow = -1;
};

// The clock is declared first so that it is in place before the table is built and goes away after
// it.
struct TableFixture {
    test::ManualClockScope clock;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>(ui::Rect { 0, 0, 320, 440 }, ui::TableViewStyle::Plain);

    explicit TableFixture(int count)
    {
        rows->append(count);
        table->registerCell<CountingCell>("Row");
        table->dataSource = rows;
        table->delegate = rows;
        table->reloadData();
    }
};

TEST(TableView, configuresOnlyTheRowsOnScreenAfterTheLayoutPass)
{
    TableFixture fixture(100);
    EXPECT_TRUE(fixture.rows->configured.empty()) << "reloadData asks for no cell by itself";
    fixture.clock.runUntilIdle();
    // 440 points of 44-point rows.
    EXPECT_EQ(fixture.rows->configured, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(fixture.table->contentSize().height, 4400);
    EXPECT_EQ(fixture.table->cellForRow({ 9, 0 })->textLabel()->text(), "Row 9");
    EXPECT_EQ(fixture.table->cellForRow({ 10, 0 }), nullptr);
}

TEST(TableView, scrollingConfiguresRowsAsTheyComeIntoViewAndRecyclesTheRest)
{
    TableFixture fixture(100);
    fixture.clock.runUntilIdle();
    fixture.rows->configured.clear();

    EXPECT_TRUE(fixture.table->drag({ 0, 88 }));
    // An 88-point drag moves two rows: the view now spans 88 to 528, rows 2 to 11. The cells come
    // during the drag, without the clock.
    EXPECT_EQ(fixture.rows->configured, (std::vector<int> { 10, 11 }));
    auto visible = fixture.table->indexPathsForVisibleRows();
    ASSERT_EQ(visible.size(), 10u);
    EXPECT_EQ(visible.front(), IndexPath(2, 0));
    // The two rows that left were recycled and handed out again.
    int reused = 0;
    for (auto* cell : fixture.table->visibleCells())
        reused += static_cast<CountingCell*>(cell)->reuses;
    EXPECT_EQ(reused, 2);

    fixture.table->drag({ 0, 1e6 });
    EXPECT_EQ(fixture.table->contentOffset().y, 4400 - 440) << "a drag stops at the end of the content";
    EXPECT_EQ(fixture.table->indexPathsForVisibleRows().back(), IndexPath(99, 0));
}

TEST(TableView, aReloadWithFewerRowsBringsAScrolledListBackOverItsRows)
{
    TableFixture fixture(30);
    fixture.clock.runUntilIdle();
    fixture.table->drag({ 0, 1e6 });
    ASSERT_EQ(fixture.table->contentOffset().y, 30 * 44 - 440);

    // Still longer than the table: the offset stops at the new end, the last rows in view.
    fixture.rows->rows.resize(15);
    fixture.table->reloadData();
    fixture.clock.runUntilIdle();
    EXPECT_EQ(fixture.table->contentOffset().y, 15 * 44 - 440);
    EXPECT_EQ(fixture.table->indexPathsForVisibleRows().back(), IndexPath(14, 0));

    // Shorter than the table: back to the top, every row shown.
    fixture.rows->rows.resize(5);
    fixture.table->reloadData();
    fixture.clock.runUntilIdle();
    // 5 rows make 220 points, less than the table's 440, so the end offset would be negative and 0
    // is taken.
    EXPECT_EQ(fixture.table->contentOffset().y, 0);
    EXPECT_EQ(fixture.table->indexPathsForVisibleRows().size(), 5u);

    // Growing again leaves an offset set in code alone.
    fixture.table->setContentOffset({ 0, 20 });
    fixture.rows->append(40);
    fixture.table->reloadData();
    fixture.clock.runUntilIdle();
    // With 45 rows the content is 1980 points high, so 20 is within range and the layout has no
    // cause to move it.
    EXPECT_EQ(fixture.table->contentOffset().y, 20);
}

TEST(TableView, aPagingTriggerInWillDisplayLoadsTheNextPageAsAPersonScrolls)
{
    TableFixture fixture(20);
    fixture.rows->pageSize = 20;
    fixture.clock.runUntilIdle();
    EXPECT_EQ(fixture.rows->pagesRequested, 0);

    // Puts row 19 at the bottom edge, offset 880 - 440 = 440. willDisplay runs inside this call,
    // so the count is already 1 before the clock moves.
    fixture.table->scrollToRow({ 19, 0 }, ui::TableViewScrollPosition::Bottom, false);
    EXPECT_EQ(fixture.rows->pagesRequested, 1);
    fixture.clock.runUntilIdle();
    EXPECT_EQ(fixture.table->numberOfRows(0), 40);
    EXPECT_EQ(fixture.rows->pagesRequested, 1) << "the reload shows the same rows; the trigger waits for the new last row";
    fixture.table->drag({ 0, 40 * 44 });
    EXPECT_EQ(fixture.rows->pagesRequested, 2);
}

TEST(TableView, selectionBySingleAndMultipleTaps)
{
    TableFixture fixture(30);
    fixture.clock.runUntilIdle();
    auto& events = fixture.rows->events;

    EXPECT_TRUE(fixture.table->tapRow({ 1, 0 }));
    EXPECT_TRUE(fixture.table->tapRow({ 3, 0 }));
    EXPECT_EQ(events, (std::vector<std::string> { "select 1", "deselect 1", "select 3" }));
    EXPECT_EQ(fixture.table->indexPathForSelectedRow(), IndexPath(3, 0));
    EXPECT_TRUE(fixture.table->cellForRow({ 3, 0 })->isSelected());

    fixture.rows->refusedRow = 4;
    // The delegate answers nullopt for row 4, which turns the tap into a refusal and leaves row 3
    // selected.
    EXPECT_FALSE(fixture.table->tapRow({ 4, 0 }));
    EXPECT_FALSE(fixture.table->tapRow({ 25, 0 })) << "a row off screen cannot be tapped";

    events.clear();
    fixture.table->allowsMultipleSelection = true;
    fixture.table->tapRow({ 5, 0 });
    // Row 3 is still selected from the single mode, so with multiple selection on, this tap takes
    // it out while row 5 stays.
    fixture.table->tapRow({ 3, 0 });
    EXPECT_EQ(events, (std::vector<std::string> { "select 5", "deselect 3" }));
    EXPECT_EQ(fixture.table->indexPathsForSelectedRows(), (std::vector<IndexPath> { { 5, 0 } }));

    events.clear();
    fixture.table->selectRow(IndexPath(7, 0), false, ui::TableViewScrollPosition::None);
    fixture.table->deselectRow({ 5, 0 }, false);
    EXPECT_TRUE(events.empty()) << "selection in code tells the delegate nothing";

    fixture.table->allowsSelection = false;
    fixture.table->allowsMultipleSelection = false;
    EXPECT_FALSE(fixture.table->tapRow({ 2, 0 }));
}

TEST(TableView, aTapOnACellLabelSelectsItsRow)
{
    TableFixture fixture(5);
    fixture.clock.runUntilIdle();
    auto* cell = fixture.table->cellForRow({ 2, 0 });
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->textLabel()->handleTap());
    EXPECT_EQ(fixture.rows->events, (std::vector<std::string> { "select 2" }));
}

TEST(TableView, insertingAndDeletingRowsKeepsCellsAndSelectionOnTheirRows)
{
    TableFixture fixture(5);
    fixture.clock.runUntilIdle();
    fixture.table->selectRow(IndexPath(2, 0), false, ui::TableViewScrollPosition::None);
    auto* rowTwo = fixture.table->cellForRow({ 2, 0 });

    // Data first, then the table: insertRows makes it ask for row 0, which must already read
    // "New".
    fixture.rows->rows.insert(fixture.rows->rows.begin(), "New");
    fixture.table->insertRows({ { 0, 0 } });
    // Compared by address: the same cell object has moved from row 2 to row 3 rather than being
    // made anew.
    EXPECT_EQ(fixture.table->cellForRow({ 3, 0 }), rowTwo);
    EXPECT_EQ(fixture.table->indexPathForSelectedRow(), IndexPath(3, 0));
    EXPECT_EQ(fixture.table->cellForRow({ 0, 0 })->textLabel()->text(), "New");

    // Index 3 now holds the old "Row 2", the selected row, so the selection goes with it; 5 + 1 -
    // 1 rows remain.
    fixture.rows->rows.erase(fixture.rows->rows.begin() + 3);
    fixture.table->deleteRows({ { 3, 0 } });
    EXPECT_EQ(fixture.table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_EQ(fixture.table->numberOfRows(0), 5);
}

// Sections with titles and a delegate-less table: the data source alone drives it.
class Sections : public ui::TableViewDataSource {
public:
    int numberOfSections(TableView&) override { return 2; }
    int numberOfRowsInSection(TableView&, int section) override { return section == 0 ? 2 : 3; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(TableView&, IndexPath) override { return nullptr; }
    std::optional<std::string> titleForHeaderInSection(TableView&, int section) override
    {
        // Section 0 answers nullopt, which gives it no header at all, not an empty one.
        return section == 1 ? std::optional<std::string>("Later") : std::nullopt;
    }
};

class HeaderStyle : public ui::TableViewDelegate {
public:
    void willDisplayHeaderView(TableView&, ui::View& view, int section) override
    {
        view.setBackgroundColor(ui::Color::white());
        styled.push_back(section);
    }
    std::vector<int> styled;
};

TEST(TableView, sectionsStackHeadersAndRows)
{
    test::ManualClockScope clock;
    auto source = std::make_shared<Sections>();
    auto style = std::make_shared<HeaderStyle>();
    auto table = std::make_shared<TableView>(ui::Rect { 0, 0, 320, 600 }, ui::TableViewStyle::Plain);
    table->dataSource = source;
    table->delegate = style;
    // An index path is row first, then section: row 0 of section 1 starts below two rows and a
    // 28-point header, at 116. No reloadData or clock run comes before, so these queries must lay
    // the table out themselves.
    EXPECT_EQ(table->rectForRow({ 0, 1 }), (ui::Rect { 0, 2 * 44 + 28, 320, 44 }));
    EXPECT_EQ(table->visibleCells().size(), 5u) << "a nil cell becomes a blank one";
    auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(table->headerView(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), "Later");
    EXPECT_EQ(style->styled, (std::vector<int> { 1 })) << "only the titled section has a header";
    EXPECT_EQ(header->backgroundColor(), ui::Color::white());
    EXPECT_EQ(table->headerView(0), nullptr);
}

}

/*
 * Connects controls, tables and collections to observable streams and checks what flows each way.
 * Bindings push values into a property, while subscriptions report the current value and then what
 * a person does, not what code sets. Subscriptions go into a dispose bag, whose end removes them
 * from the control. List tests feed rows from a subject that replays its latest value, then run
 * the manual clock until idle before they look at the first cells.
 */
#include "platform/ui/Reactive.h"

#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewHeaderFooterView.h"
#include "platform/ui/TextField.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Reactive, textReportsTheCurrentTextThenPersonsEditsOnly)
{
    auto field = std::make_shared<ui::TextField>();
    field->setText("500");
    std::vector<std::string> seen;
    rx::DisposeBag bag;
    // Subscribing delivers the text the field holds at that moment, before any edit.
    field->rx().text().subscribe([&](std::string const& text) { seen.push_back(text); }).disposed(bag);
    EXPECT_EQ(seen, (std::vector<std::string> { "500" }));

    field->setText("1000");
    EXPECT_EQ(seen.size(), 1u) << "text set in code is not an edit";

    field->typeText("0"); // begins editing, then one change
    field->resignFirstResponder();
    // After the first "500" come three reports: editing begins with "1000", the typed "0" makes
    // "10000", and giving up focus reports "10000" again. Subscribers should therefore expect
    // repeated values.
    EXPECT_EQ(seen, (std::vector<std::string> { "500", "1000", "10000", "10000" }));
}

TEST(Reactive, bindingToTextSetsItWithoutReportingIt)
{
    auto field = std::make_shared<ui::TextField>();
    rx::PublishSubject<std::string> amounts;
    std::vector<std::string> seen;
    rx::DisposeBag bag;
    // The same text() serves as a target here and as a source on the next line.
    amounts.bind(field->rx().text()).disposed(bag);
    field->rx().text().subscribe([&](std::string const& text) { seen.push_back(text); }).disposed(bag);
    amounts.onNext("250");
    EXPECT_EQ(field->text(), "250");
    // Only the empty text from the moment of subscribing is seen; "250" reaches the field without
    // coming back through the stream. Two-way bindings depend on this to avoid a loop.
    EXPECT_EQ(seen, (std::vector<std::string> { "" }));
}

TEST(Reactive, tapsAndBindersFollowTheControlsLife)
{
    auto button = std::make_shared<ui::Button>();
    int taps = 0;
    bool completed = false;
    rx::DisposeBag bag;
    // The second argument, the error handler, is left empty; the third runs when the stream
    // completes.
    button->rx().tap().subscribe([&](rx::Unit) { ++taps; }, {}, [&] { completed = true; }).disposed(bag);
    rx::PublishSubject<bool> enabled;
    enabled.bind(button->rx().isEnabled()).disposed(bag);

    button->handleTap();
    enabled.onNext(false);
    button->handleTap();
    EXPECT_EQ(taps, 1) << "a disabled button sends no tap";
    EXPECT_FALSE(button->isEnabled());

    // This is the last reference. The subscription and the binding in the bag must not keep the
    // button alive, or the stream would not complete here.
    button.reset();
    EXPECT_TRUE(completed) << "the stream ends with its button";
    enabled.onNext(true); // the binder drops it quietly
}

TEST(Reactive, disposingRemovesTheActionFromTheControl)
{
    auto button = std::make_shared<ui::Button>();
    {
        // The bag ends with this block and disposes the subscription, which takes the action off
        // the button while the button itself lives on.
        rx::DisposeBag bag;
        button->rx().tap().subscribe([](rx::Unit) {}).disposed(bag);
        EXPECT_EQ(button->actionCount(ui::ControlEvent::TouchUpInside), 1u);
    }
    EXPECT_EQ(button->actionCount(ui::ControlEvent::TouchUpInside), 0u);
}

TEST(Reactive, viewBindersSetTheirProperties)
{
    auto label = std::make_shared<ui::Label>();
    auto spinner = std::make_shared<ui::ActivityIndicatorView>();
    auto toggle = std::make_shared<ui::Switch>();
    rx::DisposeBag bag;
    // A just stream sends its value on subscribing, so the properties can be checked without
    // running a clock.
    rx::just(std::string("Welcome")).bind(label->rx().text()).disposed(bag);
    rx::just(true).bind(label->rx().isHidden()).disposed(bag);
    rx::just(true).bind(spinner->rx().isAnimating()).disposed(bag);
    EXPECT_EQ(label->text(), "Welcome");
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());

    std::vector<bool> states;
    toggle->rx().isOn().subscribe([&](bool on) { states.push_back(on); }).disposed(bag);
    toggle->setOn(true);
    toggle->handleTap();
    // The first false is the state on subscribing. setOn(true) is not reported, and the tap then
    // turns the switch from on to off, giving the second false.
    EXPECT_EQ(states, (std::vector<bool> { false, false }));
}

// Keeps what the configuring function wrote as plain text, so tests can read which row and value a
// cell was filled with.
class NameCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    std::string shown;
};

TEST(Reactive, tableItemsBindRowsAndReportSelectedModels)
{
    test::ManualClockScope clock;
    auto table = std::make_shared<ui::TableView>(ui::Rect { 0, 0, 320, 440 }, ui::TableViewStyle::Plain);
    table->registerCell<NameCell>("NameCell");
    // Holds the latest list and hands it to the table on binding, so the first two rows need no
    // onNext.
    rx::BehaviorSubject<std::vector<std::string>> names({ "Equity", "Debt" });
    std::vector<std::string> chosen;
    std::vector<ui::IndexPath> paths;
    rx::DisposeBag bag;
    table->rx()
        .items<NameCell>(names.asObservable(), "NameCell", [](int row, std::string const& name, NameCell& cell) {
            cell.shown = std::to_string(row) + " " + name;
        })
        .disposed(bag);
    // The type given here is the type of the bound items; the stream delivers the item itself, not
    // its position.
    table->rx().modelSelected<std::string>().subscribe([&](std::string const& name) { chosen.push_back(name); }).disposed(bag);
    table->rx().itemSelected().subscribe([&](ui::IndexPath indexPath) { paths.push_back(indexPath); }).disposed(bag);
    clock.runUntilIdle();
    // The cells exist only once the clock has run.
    ASSERT_EQ(table->visibleCells().size(), 2u);
    EXPECT_EQ(static_cast<NameCell*>(table->cellForRow({ 1, 0 }))->shown, "1 Debt");

    names.onNext({ "Equity", "Debt", "Hybrid" });
    clock.runUntilIdle();
    EXPECT_EQ(table->numberOfRows(0), 3);
    table->tapRow({ 2, 0 });
    // "Hybrid" came with the second list, so the tapped row is looked up in the latest items and
    // not in those first bound.
    EXPECT_EQ(chosen, (std::vector<std::string> { "Hybrid" }));
    EXPECT_EQ(paths, (std::vector<ui::IndexPath> { { 2, 0 } }));
}

TEST(Reactive, sectionsBindHeadersAndRowsAndAReplacedRowReloads)
{
    test::ManualClockScope clock;
    auto table = std::make_shared<ui::TableView>(ui::Rect { 0, 0, 320, 440 }, ui::TableViewStyle::Plain);
    table->registerCell<NameCell>("NameCell");
    using Section = ui::SectionModel<std::string>;
    rx::BehaviorSubject<std::vector<Section>> sections({ { "Equity", { "Alpha", "Beta" } }, { "Debt", { "Gilt" } } });
    std::vector<std::string> chosen;
    rx::DisposeBag bag;
    table->rx()
        .sections<NameCell>(sections.asObservable(), "NameCell",
            [](ui::IndexPath indexPath, std::string const& name, NameCell& cell) {
                // Writes section, row and name, so "1.0 Gilt" is the first row of the second
                // section.
                cell.shown = std::to_string(indexPath.section) + "." + std::to_string(indexPath.row) + " " + name;
            })
        .disposed(bag);
    table->rx().modelSelected<std::string>().subscribe([&](std::string const& name) { chosen.push_back(name); }).disposed(bag);
    clock.runUntilIdle();
    EXPECT_EQ(table->numberOfSections(), 2);
    // Index paths are row first, then section: { 0, 1 } is row 0 of section 1.
    EXPECT_EQ(static_cast<NameCell*>(table->cellForRow({ 0, 1 }))->shown, "1.0 Gilt");
    auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(table->headerView(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), "Debt");
    table->tapRow({ 1, 0 });
    EXPECT_EQ(chosen, (std::vector<std::string> { "Beta" }));

    // Kept to compare addresses after the update: the same cell object must still show this row.
    auto* beta = table->cellForRow({ 1, 0 });
    // Both sections only grow at the end. The checks that follow run without the clock, so the new
    // rows are there at once.
    sections.onNext({ { "Equity", { "Alpha", "Beta", "Gamma" } }, { "Debt", { "Gilt", "Bond" } } });
    EXPECT_EQ(table->cellForRow({ 1, 0 }), beta) << "appended rows keep the cells shown";
    EXPECT_EQ(static_cast<NameCell*>(table->cellForRow({ 1, 1 }))->shown, "1.1 Bond");
    EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath { 1, 0 })) << "and the selection";

    // The counts are unchanged and only one name differs, so the row is filled again in place. The
    // clock is run before the cell is read.
    sections.onNext({ { "Equity", { "Alpha", "Beta*", "Gamma" } }, { "Debt", { "Gilt", "Bond" } } });
    clock.runUntilIdle();
    EXPECT_EQ(static_cast<NameCell*>(table->cellForRow({ 1, 0 }))->shown, "0.1 Beta*") << "a changed row reloads";
}

TEST(Reactive, theLastRowOrItemAboutToShowIsReportedOnTablesAndCollections)
{
    test::ManualClockScope clock;
    auto table = std::make_shared<ui::TableView>(ui::Rect { 0, 0, 320, 440 }, ui::TableViewStyle::Plain);
    table->registerCell<NameCell>("NameCell");
    // Twenty rows of 44 points make 880 points of content, twice the height of the table.
    rx::BehaviorSubject<std::vector<std::string>> names(std::vector<std::string>(20, "row"));
    int tableLasts = 0;
    std::vector<ui::IndexPath> shown;
    rx::DisposeBag bag;
    table->rx().items<NameCell>(names.asObservable(), "NameCell", [](int, std::string const&, NameCell&) {}).disposed(bag);
    table->rx().willDisplayLast().subscribe([&](rx::Unit) { ++tableLasts; }).disposed(bag);
    table->rx().willDisplayCell().subscribe([&](ui::IndexPath indexPath) { shown.push_back(indexPath); }).disposed(bag);
    clock.runUntilIdle();
    EXPECT_EQ(shown.size(), 10u) << "44-point rows in 440 points";
    EXPECT_EQ(tableLasts, 0);
    // The bottom of the content: at offset 440 rows 10 to 19 are on screen, including the last.
    // Without animation the report arrives during the call.
    table->setContentOffset({ 0, 880 - 440 }, false);
    EXPECT_EQ(tableLasts, 1);
    // Scrolls the last row out of view, so that its return counts as a second report.
    table->setContentOffset({ 0, 0 }, false);
    table->setContentOffset({ 0, 440 }, false);
    EXPECT_EQ(tableLasts, 2) << "each time it comes into view";

    auto collection = std::make_shared<ui::CollectionView>(ui::Rect { 0, 0, 320, 400 });
    // All items take this size from the layout, one to a line.
    collection->collectionViewLayout().itemSize = { 320, 100 };
    collection->registerCell<ui::CollectionViewCell>("Tile");
    rx::BehaviorSubject<std::vector<int>> tiles({ 0, 1, 2, 3, 4, 5 });
    std::vector<int> configured;
    int collectionLasts = 0;
    collection->rx()
        .items<ui::CollectionViewCell>(tiles.asObservable(), "Tile",
            [&](int item, int, ui::CollectionViewCell&) { configured.push_back(item); })
        .disposed(bag);
    collection->rx().willDisplayLast().subscribe([&](rx::Unit) { ++collectionLasts; }).disposed(bag);
    clock.runUntilIdle();
    // Brings item 5, the last of the six, into view.
    collection->setContentOffset({ 0, 200 }, false);
    EXPECT_EQ(collectionLasts, 1);
    configured.clear();
    tiles.onNext({ 0, 1, 2, 3, 4, 5, 6, 7 });
    EXPECT_EQ(collection->numberOfItems(0), 8);
    // Appending must leave the cells on screen alone; the list was emptied just before, so a
    // refill would show up here.
    EXPECT_TRUE(configured.empty()) << "the items shown are not filled again";
    collection->setContentOffset({ 0, 300 }, false);
    // Only item 6 is new at this offset. The last item is now 7 and still out of view, so the
    // count below stays at 1.
    EXPECT_EQ(configured, (std::vector<int> { 6 }));
    EXPECT_EQ(collectionLasts, 1);
}

}

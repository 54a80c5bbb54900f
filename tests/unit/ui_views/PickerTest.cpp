/*
 * Moves the selection of row and date pickers from code and as a person would, and checks that it
 * stays in range and that only a person's choice is reported. One object serves as the picker's
 * source and delegate and holds the titles, so a test can shrink the list and reload to see the
 * selection adjusted. The date picker is tested against a manual clock, which gives it a fixed
 * starting date.
 */
#include "platform/ui/PickerView.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::PickerView;

// A picker that is its own source and delegate, as the app's custom picker is.
class Choices : public ui::PickerViewDataSource, public ui::PickerViewDelegate {
public:
    int numberOfComponents(PickerView&) override { return 1; }
    int numberOfRowsInComponent(PickerView&, int) override { return static_cast<int>(titles.size()); }
    std::shared_ptr<ui::View> viewForRow(PickerView&, int row, int, std::shared_ptr<ui::View> reusing) override
    {
        // The cast gives null both when there is no old view and when it is no label. Either way a
        // new label is made below.
        auto label = std::dynamic_pointer_cast<ui::Label>(reusing);
        if (!label)
            label = std::make_shared<ui::Label>();
        // The row is not checked here, so it must be below the count given by
        // numberOfRowsInComponent.
        label->setText(titles[static_cast<size_t>(row)]);
        return label;
    }
    void didSelectRow(PickerView&, int row, int) override { picked.push_back(row); }

    std::vector<std::string> titles { "Monthly", "Quarterly", "Yearly" };
    std::vector<int> picked;
};

TEST(PickerView, selectedRowStaysWithinTheRowsAndIsMinusOneWithoutRows)
{
    auto choices = std::make_shared<Choices>();
    auto picker = std::make_shared<PickerView>();
    picker->dataSource = choices;
    picker->delegate = choices;
    EXPECT_EQ(picker->selectedRow(0), 0) << "the first row until someone moves it";

    picker->selectRow(2, 0, false);
    EXPECT_EQ(picker->selectedRow(0), 2);
    choices->titles.pop_back();
    // The picker learns of the shorter list through this call. Row 2 no longer exists, so the
    // selection moves to the last row, 1.
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 1) << "clamped to the rows there are now";
    // A row set in code is clamped in the same way: 50 becomes 1.
    picker->selectRow(50, 0, false);
    EXPECT_EQ(picker->selectedRow(0), 1);

    choices->titles.clear();
    picker->reloadAllComponents();
    // With no rows there is nothing to clamp to, so callers must expect -1 before they use the
    // result as an index.
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_EQ(picker->selectedRow(3), -1) << "a component that does not exist";
    EXPECT_FALSE(picker->pickRow(0, 0));
    EXPECT_EQ(picker->textForRow(0, 0), std::nullopt);

    choices.reset(); // the weak source is gone
    EXPECT_EQ(picker->numberOfComponents(), 0);
    EXPECT_EQ(picker->selectedRow(0), -1);
}

TEST(PickerView, aPersonsPickTellsTheDelegateAndCodeDoesNot)
{
    auto choices = std::make_shared<Choices>();
    auto picker = std::make_shared<PickerView>();
    picker->dataSource = choices;
    picker->delegate = choices;
    // Not reported even when animated.
    picker->selectRow(1, 0, true);
    EXPECT_TRUE(choices->picked.empty());
    EXPECT_TRUE(picker->pickRow(2, 0));
    EXPECT_EQ(choices->picked, (std::vector<int> { 2 }));
    // The delegate supplies only views, so the text is that of the label it makes for the row.
    EXPECT_EQ(picker->textForRow(1, 0), "Quarterly");
    // The rows are 0 to 2. A pick past the end is refused, whereas selectRow would clamp it.
    EXPECT_FALSE(picker->pickRow(3, 0));
    EXPECT_EQ(picker->rowHeight(0), PickerView::defaultRowHeight);
}

TEST(DatePicker, dateStaysWithinTheBounds)
{
    test::ManualClockScope clock(test::ManualClockScope::utc(2026, 6, 15, 9), "Asia/Kolkata");
    auto picker = std::make_shared<ui::DatePicker>();
    picker->datePickerMode = ui::DatePickerMode::Date;
    // Exact equality holds because the manual clock does not move by itself.
    EXPECT_EQ(picker->date(), clock.now()) << "starts at now";

    auto earliest = test::ManualClockScope::utc(2026, 7, 1);
    auto latest = test::ManualClockScope::utc(2026, 12, 31);
    picker->setMinimumDate(earliest);
    EXPECT_EQ(picker->date(), earliest) << "a new minimum pulls the date in";
    picker->setMaximumDate(latest);
    picker->setDate(test::ManualClockScope::utc(2027, 3, 1));
    EXPECT_EQ(picker->date(), latest);

    int changes = 0;
    picker->addTarget(ui::ControlEvent::ValueChanged, [&] { ++changes; });
    // The pick lies before the minimum and is pulled up to it. That still differs from the date
    // held until then, the maximum, so it counts as a change and sends the event.
    EXPECT_TRUE(picker->pickDate(test::ManualClockScope::utc(2026, 1, 1)));
    EXPECT_EQ(picker->date(), earliest);
    EXPECT_FALSE(picker->pickDate(test::ManualClockScope::utc(2026, 2, 1))) << "clamped to the same date: no change";
    EXPECT_EQ(changes, 1);
    picker->setDate(test::ManualClockScope::utc(2026, 8, 1));
    EXPECT_EQ(changes, 1) << "a date set in code sends nothing";
}

}

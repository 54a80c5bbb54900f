#include "app/CustomViews/CustomPickerView.h"

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "platform/ui/Label.h"
#include "tests/unit/app/CustomViews/UiPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plenwick::CustomPickerView;

namespace {

class Rows : public plenwick::CustomPickerViewDelegate {
public:
    int numberOfRowsInComponent() override { return static_cast<int>(titles.size()); }
    std::string titleForRow(int row) override { return titles.at(static_cast<size_t>(row)); }
    double rowHeightForComponent() override { return height ? height : CustomPickerViewDelegate::rowHeightForComponent(); }

    std::vector<std::string> titles { "Growth", "Dividend Payout", "Dividend Reinvestment" };
    double height = 0;
};

// What a screen does: the picker is its own source and delegate; the screen supplies rows.
std::shared_ptr<CustomPickerView> makePicker(std::shared_ptr<Rows> const& rows)
{
    auto picker = std::make_shared<CustomPickerView>();
    picker->dataSource = picker;
    picker->delegate = picker;
    picker->customPickerViewDelegate = rows;
    return picker;
}

TEST(CustomPickerView, showsTheDelegatesRowsAsWrappedCentredLabels)
{
    auto rows = std::make_shared<Rows>();
    auto picker = makePicker(rows);
    EXPECT_EQ(picker->numberOfComponents(), 1);
    EXPECT_EQ(picker->numberOfRows(0), 3);
    EXPECT_EQ(picker->rowHeight(0), 30);

    auto label = std::dynamic_pointer_cast<ui::Label>(picker->view(2, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Dividend Reinvestment");
    EXPECT_EQ(label->textColor(), ui::Color::black());
    EXPECT_EQ(label->textAlignment(), ui::TextAlignment::Center);
    EXPECT_EQ(label->font(), (ui::Font { "Roboto-Regular", 14 }));
    EXPECT_EQ(label->lineBreakMode(), ui::LineBreakMode::ByWordWrapping);
    EXPECT_EQ(label->numberOfLines(), 0);

    rows->height = 44;
    EXPECT_EQ(picker->rowHeight(0), 44);
}

TEST(CustomPickerView, reportsOnlyRowsItHasWhateverTheRowsDo)
{
    auto rows = std::make_shared<Rows>();
    auto picker = makePicker(rows);
    EXPECT_EQ(picker->selectedRow(0), 0) << "the first row until the investor moves it";
    EXPECT_TRUE(picker->pickRow(2, 0));
    EXPECT_EQ(picker->selectedRow(0), 2);

    rows->titles = { "Growth" };
    picker->reloadAllComponents();
    EXPECT_EQ(picker->selectedRow(0), 0) << "a shorter list never reports a row past its end";
    EXPECT_EQ(picker->textForRow(0, 0), "Growth");

    rows->titles.clear();
    picker->reloadAllComponents();
    EXPECT_EQ(picker->numberOfRows(0), 0);
    EXPECT_EQ(picker->selectedRow(0), -1) << "no rows, no selected row";
    EXPECT_FALSE(picker->pickRow(0, 0));
    EXPECT_EQ(picker->textForRow(0, 0), std::nullopt) << "the delegate is never asked for a row it lacks";
}

TEST(CustomPickerView, withoutItsDelegateHasOneColumnAndNoRows)
{
    auto rows = std::make_shared<Rows>();
    auto picker = makePicker(rows);
    rows.reset();
    EXPECT_EQ(picker->numberOfComponents(), 1);
    EXPECT_EQ(picker->numberOfRows(0), 0);
    EXPECT_EQ(picker->selectedRow(0), -1);
    EXPECT_EQ(picker->rowHeight(0), 30);
    auto label = std::dynamic_pointer_cast<ui::Label>(picker->viewForRow(*picker, 0, 0, nullptr));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), std::nullopt);
}

}

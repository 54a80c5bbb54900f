/*
 * Exercises the picker wheel with its two sources of rows. In the first tests a delegate object
 * supplies titles and heights, while the picker serves as its own data source and delegate. In the
 * others pickerRows() binds a list, a title function and a callback, and selectCurrentRow() passes
 * the row on the wheel to that callback. Turning the wheel and choosing are separate steps, and
 * the selected row stays within the current rows when they shrink. The last test uses the helpers
 * that give each text field its own wheel.
 */
#include "app/CustomViews/CustomPickerView.h"

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "tests/unit/app/CustomViews/UiPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plenwick::CustomPickerView;

namespace {

// A delegate whose rows a test can change under the picker. titleForRow() uses at(), so a request
// for a row that is not there throws and fails the test instead of going unseen.
class Rows : public plenwick::CustomPickerViewDelegate {
public:
    int numberOfRowsInComponent() override { return static_cast<int>(titles.size()); }
    std::string titleForRow(int row) override { return titles.at(static_cast<size_t>(row)); }
    // A height of 0 stands for unset and falls back to the base class, which gives 30 in these
    // tests.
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
    // This does not keep the rows alive: the caller must hold on to them for as long as the picker
    // should show them.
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

    // No reload follows, so the new height shows up only because the picker asks its delegate each
    // time.
    rows->height = 44;
    EXPECT_EQ(picker->rowHeight(0), 44);
}

// One picker sees its list shrink from three rows to one and then to none, and the selected row
// goes from 2 to 0 to -1.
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
    // Drops the only strong reference, so the picker has to answer without a delegate: one column,
    // no rows, the height of 30 and a label with no text.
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

namespace {

// A row type the picker knows nothing about: the name is what the wheel shows, and the code tells
// a test which row reached the callback.
struct Fund {
    std::string name;
    std::string code;
};

std::vector<Fund> const funds { { "Zorv Bluechip Fund", "ZB" }, { "Zorv Liquid Fund", "ZL" }, { "Zorv Tax Saver", "ZT" } };

std::string fundName(Fund const& fund) { return fund.name; }

}

TEST(CustomPickerViewRows, showTheTitlesAndChoosingPassesTheRowOnTheWheel)
{
    auto picker = std::make_shared<CustomPickerView>();
    std::vector<std::string> chosen;
    picker->pickerRows(funds, fundName, [&](Fund const& fund) { chosen.push_back(fund.code); }, 50);
    ASSERT_EQ(picker->numberOfRows(0), 3);
    EXPECT_EQ(picker->textForRow(1, 0), "Zorv Liquid Fund");
    EXPECT_EQ(picker->rowHeight(0), 50);

    EXPECT_TRUE(picker->selectCurrentRow()) << "the first row until the investor turns the wheel";
    EXPECT_TRUE(picker->pickRow(2, 0));
    EXPECT_EQ(chosen, (std::vector<std::string> { "ZB" })) << "turning the wheel chooses nothing by itself";
    EXPECT_TRUE(picker->selectCurrentRow());
    EXPECT_EQ(chosen, (std::vector<std::string> { "ZB", "ZT" }));

    int index = -1;
    // The new list is as long as the old one, so the wheel stays on row 2 and the callback gets
    // that index without another pickRow().
    picker->pickerRows(funds, fundName, [&](int row, Fund const&) { index = row; });
    EXPECT_TRUE(picker->selectCurrentRow());
    EXPECT_EQ(index, 2) << "a callback may take the row's index too";
}

TEST(CustomPickerViewRows, aNewBindReplacesTheRowsAndNoRowsChooseNothing)
{
    auto picker = std::make_shared<CustomPickerView>();
    std::vector<std::string> chosen;
    auto choose = [&](Fund const& fund) { chosen.push_back(fund.code); };
    picker->pickerRows(funds, fundName, choose);
    ASSERT_TRUE(picker->pickRow(2, 0));
    // Reloads so far are counted first, so that only one caused by the next bind can raise the
    // number.
    int reloads = picker->reloadCount();

    picker->pickerRows(std::vector<Fund> { { "Zorv Gilt Fund", "ZG" } }, fundName, choose);
    EXPECT_GT(picker->reloadCount(), reloads) << "the wheel shows the new rows at once";
    ASSERT_EQ(picker->numberOfRows(0), 1);
    EXPECT_EQ(picker->textForRow(0, 0), "Zorv Gilt Fund");
    // Row 2 was picked among three funds. With a single row left the selection falls back to 0, so
    // choosing now passes on ZG and not a row of the old list.
    EXPECT_EQ(picker->selectedRow(0), 0) << "kept within the shorter list";
    EXPECT_TRUE(picker->selectCurrentRow());
    EXPECT_EQ(chosen, (std::vector<std::string> { "ZG" }));

    picker->pickerRows(std::vector<Fund> {}, fundName, choose);
    EXPECT_EQ(picker->numberOfRows(0), 0);
    EXPECT_FALSE(picker->selectCurrentRow());
    EXPECT_FALSE(picker->pickRow(0, 0));
    EXPECT_EQ(chosen.size(), 1u) << "an empty wheel calls nobody";

    auto unbound = std::make_shared<CustomPickerView>();
    EXPECT_FALSE(unbound->selectCurrentRow()) << "no rows were ever bound";
}

TEST(CustomPickerViewRows, aCallbackMayBindTheNextRowsWhileItRuns)
{
    auto picker = std::make_shared<CustomPickerView>();
    std::string chosen;
    // The inner bind replaces the very callback that is running, so the picker has to keep that
    // callback alive until it returns. The code is copied out before the bind, as the row may go
    // with the old list.
    picker->pickerRows(funds, fundName, [&](Fund const& fund) {
        chosen = fund.code;
        picker->pickerRows(std::vector<Fund> {}, fundName, [](Fund const&) { });
    });
    EXPECT_TRUE(picker->selectCurrentRow());
    EXPECT_EQ(chosen, "ZB");
    EXPECT_EQ(picker->numberOfRows(0), 0);
}

TEST(CustomPickerViewRows, eachFieldOpensItsOwnWheel)
{
    auto folio = std::make_shared<ui::TextField>();
    auto scheme = std::make_shared<ui::TextField>();
    std::string chosen;
    plenwick::bindPickerRows(folio.get(), std::vector<Fund> { { "F1", "F1" } }, fundName, [&](Fund const& row) { chosen = row.code; });
    plenwick::bindPickerRows(scheme.get(), funds, fundName, [&](Fund const& row) { chosen = row.code; });

    auto folioWheel = plenwick::fieldPicker(folio.get());
    ASSERT_NE(folioWheel, nullptr);
    EXPECT_EQ(folio->inputView, folioWheel) << "the field opens its wheel in place of the keyboard";
    EXPECT_NE(folioWheel, plenwick::fieldPicker(scheme.get()));
    EXPECT_EQ(folioWheel->numberOfRows(0), 1);
    EXPECT_EQ(plenwick::fieldPicker(scheme.get())->numberOfRows(0), 3);

    // Moves only the scheme's wheel. The folio's choice afterwards must still give its own row,
    // which would fail if the two fields shared a wheel.
    ASSERT_TRUE(plenwick::fieldPicker(scheme.get())->pickRow(1, 0));
    EXPECT_TRUE(plenwick::selectPickedRow(scheme.get()));
    EXPECT_EQ(chosen, "ZL");
    EXPECT_TRUE(plenwick::selectPickedRow(folio.get()));
    EXPECT_EQ(chosen, "F1") << "the other wheel kept its own row";

    // Clearing takes the rows away but leaves the wheel on the field, so fieldPicker() still
    // returns it while choosing yields false.
    plenwick::clearPickerRows(scheme.get());
    EXPECT_EQ(plenwick::fieldPicker(scheme.get())->numberOfRows(0), 0);
    EXPECT_FALSE(plenwick::selectPickedRow(scheme.get()));

    // Missing outlets and fields without a wheel are no fault.
    plenwick::bindPickerRows(nullptr, funds, fundName, [&](Fund const&) { chosen = "none"; });
    EXPECT_EQ(plenwick::fieldPicker(nullptr), nullptr);
    EXPECT_FALSE(plenwick::selectPickedRow(nullptr));
    // The temporary field lives until the end of the full expression, so the raw pointer is valid
    // during the call.
    EXPECT_FALSE(plenwick::selectPickedRow(std::make_shared<ui::TextField>().get()));
    // Still the value from the folio's wheel, so none of the calls with a missing field or wheel
    // ran a callback.
    EXPECT_EQ(chosen, "F1");
}
